#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ventora {

// How many bytes of a text from outside (an argument, a file name) a message shows at most.
constexpr std::size_t ShownLength = 80;

// Raw bytes as printable text: printable ASCII as it is, a backslash and the quote character escaped,
// every other byte as \xNN (quote '\0': none is escaped), so that no byte a user passed in reaches a terminal
// as a control sequence.
std::string EscapedText(std::string_view bytes, char quote = '"');

// A text from outside as a message shows it: escaped, its first limit bytes only, "..." after a cut.
std::string ShownText(std::string_view text, std::size_t limit = ShownLength);

// The same in single quotes, "..." after the closing quote when it was cut: 'value'...
std::string QuotedText(std::string_view text, std::size_t limit = ShownLength);

} // namespace ventora
