#pragma once

#include <QString>

// Table codes: what a host reads aloud to the others. Twelve symbols from an alphabet without look-alikes
// (no 0/O/Q/D-like pairs, no 1/I/L, 2/Z, 5/S, 8/B, 6/G, U/V), shown in three groups of four.
namespace ventora::net {

inline constexpr char CodeAlphabet[] = "ACEFHJKMNPRTWXY34679"; // 20 symbols
constexpr int CodeSymbols = 12;                                // 20^12: 51.9 bits

// A fresh code from the system's generator, as "XXXX-XXXX-XXXX".
QString NewTableCode();

// The code as a person may type it: any case, with or without dashes and spaces. Returns the canonical
// "XXXX-XXXX-XXXX", or an empty string when it cannot be a table code.
QString NormaliseTableCode(const QString& typed);

} // namespace ventora::net
