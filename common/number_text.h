// Numbers kept as text: the record's number fields hold their value as their text,
// and every change reads it, adds a whole number and writes the result back.
#pragma once

#include <QString>

#include <optional>

namespace common {

// A finite decimal (sign, digits, fraction, exponent), blanks and line ends around
// it allowed; anything else is not a number.
std::optional<double> readNumber(const QString& text);

// Whole numbers below 2^53 as plain digits; anything else in the shortest text that
// reads back as the same double.
QString writeNumber(double value);

// The text with delta added, or the text unchanged when it holds no number.
QString addToNumberText(const QString& text, int delta);

}  // namespace common
