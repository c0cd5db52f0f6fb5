#include "platform/text_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace platform {

QByteArray toFileBytes(const QString& text)
{
    return text.toLatin1();
}

QString fromFileBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a write that fails is seen here; a failure in a buffered flush
    // would still be renamed over the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte past the limit tells a file that is too large from one that just fits,
    // also for devices that never end.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

QValidator::State FileCharsValidator::validate(QString& input, int&) const
{
    const bool fits = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c.unicode() <= 0xff; });
    return fits ? Acceptable : Invalid;
}

}  // namespace platform
