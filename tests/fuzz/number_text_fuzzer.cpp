// Numbers as text under any text at all: nothing crashes, every text read as a number
// reads as strtod reads it, and a change writes back the number read plus its delta.
#include "common/number_text.h"

#include <QByteArray>
#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "number text fault: %s\n", what);
        std::abort();
    }
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The text without the blanks and line ends the reader allows around a number.
std::string trimmed(const QString& text)
{
    const QByteArray bytes = text.toLatin1();  // beyond ISO 8859-1 becomes '?', which no number holds
    const std::string all(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const auto first = all.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : all.substr(first, all.find_last_not_of(" \t\r\n") - first + 1);
}

// Only these characters make a decimal; strtod would also take hexadecimal, "inf" and "nan".
bool onlyDecimalChars(const std::string& number)
{
    return number.find_first_not_of("0123456789+-.eE") == std::string::npos;
}

// A whole number below 2^53 as plain digits: an optional '-', no leading zero but "0".
bool plainDigits(const QString& text)
{
    const QStringView digits = text.startsWith(u'-') ? QStringView(text).sliced(1) : QStringView(text);
    if (digits.isEmpty() || (digits.size() > 1 && digits.front() == u'0'))
        return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

}  // namespace

// The first byte picks the change, -64 to 63, and how the rest becomes text: as a load
// gives a file's bytes (ISO 8859-1), or as UTF-8, for characters beyond.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int delta = (data[0] >> 1) - 64;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);
    const QString text = (data[0] & 1) ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length);

    const std::optional<double> value = common::readNumber(text);
    const QString changed = common::addToNumberText(text, delta);
    if (!value) {
        require(changed == text, "a text that is no number was changed");
        return 0;
    }

    const std::string number = trimmed(text);
    require(onlyDecimalChars(number), "a text that is no decimal was read");
    char* end = nullptr;
    const double expected = std::strtod(number.c_str(), &end);
    require(end == number.c_str() + number.size(), "strtod reads less of the text");
    require(sameBits(*value, expected), "the value differs from strtod's");
    require(std::isfinite(*value), "a value that is not finite was read");

    const double sum = *value + delta;
    require(changed == common::writeNumber(sum), "the change writes another text than its sum");
    if (sum == std::trunc(sum) && std::fabs(sum) < 9007199254740992.0)
        require(plainDigits(changed), "a whole number is not written as plain digits");
    // Written in the shortest form that reads back as the same number; zero has no sign.
    const std::optional<double> back = common::readNumber(changed);
    require(back && (sum == 0 ? *back == 0 : sameBits(*back, sum)), "the written text reads back as another number");
    return 0;
}
