/*
 * Makes raw bytes fit to print, with EscapedText doing the work and the other two adding the cut
 * and the quotes.
 */
#include "game/shown_text.h"

#include <cstdio>

namespace ventora {

std::string EscapedText(std::string_view bytes, char quote) {
    std::string shown;
    // Unsigned, so that a byte such as 0xE9 prints as \xe9 and is not sign-extended.
    for (unsigned char c : bytes) {
        if (c == '\\' || (quote != '\0' && c == static_cast<unsigned char>(quote))) {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            shown += hex;
        }
    }
    return shown;
}

// The limit counts bytes before escaping: 80 newlines come out as 320 characters.
std::string ShownText(std::string_view text, std::size_t limit) {
    return EscapedText(text.substr(0, limit), '\0') + (text.size() > limit ? "..." : "");
}

std::string QuotedText(std::string_view text, std::size_t limit) {
    return "'" + EscapedText(text.substr(0, limit), '\'') + "'" + (text.size() > limit ? "..." : "");
}

} // namespace ventora
