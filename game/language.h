#pragma once

namespace ventora {

// The two languages of the program's texts.
enum LanguageId : int { Italian = 1, English = 2 };

} // namespace ventora
