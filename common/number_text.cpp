#include "common/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <regex>
#include <string>

namespace common {

std::optional<double> readNumber(const QString& text)
{
    static const std::regex decimal(R"([+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?)");
    const std::string trimmed = text.toStdString();
    const auto first = trimmed.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::nullopt;
    const std::string number = trimmed.substr(first, trimmed.find_last_not_of(" \t\r\n") - first + 1);
    if (!std::regex_match(number, decimal))
        return std::nullopt;
    // from_chars takes no leading '+'.
    const char* begin = number.data() + (number.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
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
