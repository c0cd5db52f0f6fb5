// Numbers as text: the form of a decimal is checked in one pass over the text, so a text
// of any length reads in constant stack and linear time; from_chars then converts it.
#include "common/number_text.h"

#include <QByteArray>
#include <QStringView>

#include <array>
#include <charconv>
#include <cmath>

namespace common {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Whether the text is a finite decimal's form: an optional sign, digits with at most one
// point and at least one digit, then an optional exponent of an optional sign and digits.
// One pass, each character looked at once, whatever the length.
bool isDecimal(QStringView text)
{
    qsizetype at = 0;
    const auto skipSign = [&] {
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
    };
    const auto skipDigits = [&] {
        const qsizetype from = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        return at - from;
    };

    skipSign();
    qsizetype digits = skipDigits();
    if (at < text.size() && text[at] == u'.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        skipSign();
        if (skipDigits() == 0)
            return false;
    }
    return at == text.size();
}

}  // namespace

std::optional<double> readNumber(const QString& text)
{
    QStringView number(text);
    while (!number.isEmpty() && isBlank(number.front()))
        number = number.sliced(1);
    while (!number.isEmpty() && isBlank(number.back()))
        number.chop(1);
    if (!isDecimal(number))
        return std::nullopt;
    // from_chars takes no leading '+'.
    if (number.front() == u'+')
        number = number.sliced(1);
    const QByteArray chars = number.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(chars.cbegin(), chars.cend(), value);
    if (error != std::errc() || end != chars.cend() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString writeNumber(double value)
{
    constexpr double wholeLimit = 9007199254740992.0;  // 2^53
    if (value == std::trunc(value) && std::fabs(value) < wholeLimit)
        return QString::number(static_cast<long long>(value));
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString addToNumberText(const QString& text, int delta)
{
    const std::optional<double> value = readNumber(text);
    return value ? writeNumber(*value + delta) : text;
}

}  // namespace common
