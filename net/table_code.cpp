/*
 * Makes table codes from the system's random generator and brings typed ones into the same dashed
 * form, so that both can be compared as plain text.
 */
#include "net/table_code.h"

#include <QRandomGenerator>

namespace ventora::net {

namespace {
// Leaves out the terminating zero, which a character outside Latin-1 becomes below and so never
// matches.
constexpr int AlphabetSize = sizeof(CodeAlphabet) - 1;
}

QString NewTableCode() {
    QString code;
    for (int i = 0; i < CodeSymbols; ++i) {
        // Puts dashes before symbols 4 and 8, counted from 0.
        if (i > 0 && i % 4 == 0) code += QLatin1Char('-');
        // bounded() rejects the biased tail, so every symbol is equally likely.
        code += QLatin1Char(CodeAlphabet[QRandomGenerator::system()->bounded(AlphabetSize)]);
    }
    return code;
}

QString NormaliseTableCode(const QString& typed) {
    QString symbols;
    for (QChar c : typed) {
        if (c == QLatin1Char('-') || c == QLatin1Char(' ')) continue;
        const char up = c.toUpper().toLatin1();
        bool known = false;
        for (int k = 0; k < AlphabetSize && !known; ++k) known = CodeAlphabet[k] == up;
        // A thirteenth symbol is refused, not cut off.
        if (!known || symbols.size() == CodeSymbols) return {};
        symbols += QLatin1Char(up);
    }
    if (symbols.size() != CodeSymbols) return {};
    return symbols.mid(0, 4) + QLatin1Char('-') + symbols.mid(4, 4) + QLatin1Char('-') + symbols.mid(8, 4);
}

} // namespace ventora::net
