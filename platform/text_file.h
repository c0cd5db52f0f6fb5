// Small text files read and written whole. They hold ISO 8859-1, one byte per
// character, so any file's bytes load into a text and save back unchanged.
#pragma once

#include <QByteArray>
#include <QString>
#include <QValidator>

#include <optional>

namespace platform {

QByteArray toFileBytes(const QString& text);
QString fromFileBytes(const QByteArray& bytes);

// Text files are regular files: a path that names anything else (a pipe, a socket, a
// device, a folder) is neither read nor written nor replaced, and nothing waits on it.

// Replaces the file whole or leaves it as it was: the bytes go to a temporary file
// beside it, which is renamed over it only once everything is written. In a folder the
// player may not write to, where no such file can be made, an existing file he may write
// is written in place instead, so a failure part-way there cannot keep the old bytes.
bool writeFile(const QString& path, const QByteArray& bytes);

// The whole file, or nothing when it can't be opened or read or is over maxBytes.
std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes);

// Accepts only texts whose every character a file can hold.
class FileCharsValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace platform
