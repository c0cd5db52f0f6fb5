#include "platform/text_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What a path names, its symbolic links followed, found without opening it: opening a
// pipe can block, and opening a device can act on it.
enum class Kind { Missing, Regular, Other };

Kind kindOf(const QByteArray& name)
{
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Other;
    return S_ISREG(st.st_mode) ? Kind::Regular : Kind::Other;
}

bool isRegular(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Closes the descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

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
    const QByteArray name = QFile::encodeName(path);
    if (kindOf(name) == Kind::Other)
        return false;
    QSaveFile file(path);
    // Only when no temporary file can be made beside the old one (a folder the player may not
    // write to) does the file get written in place; everywhere else the old file is replaced whole.
    file.setDirectWriteFallback(true);
    // Unbuffered, so a write that fails is seen here; a failure in a buffered flush
    // would still be renamed over the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Written in place, the descriptor is the target itself: still a regular file, or nothing is
    // written. Just before the rename the path must still name a regular file or nothing, so
    // that a pipe or device put there meanwhile is not replaced.
    if (!isRegular(file.handle()) || file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError ||
        kindOf(name) == Kind::Other) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    if (kindOf(name) != Kind::Regular)
        return std::nullopt;
    // Non-blocking, and checked again once open, so that a pipe put in the file's place since
    // the check cannot hold the game either.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0 || !isRegular(file.fd()))
        return std::nullopt;
    // Read until the end, not the size found at the open: the file may grow meanwhile. One
    // byte past the limit tells a file that is too large from one that just fits.
    QByteArray bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.fd(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(chunk, got);
        if (bytes.size() > maxBytes)
            return std::nullopt;
    }
}

QValidator::State FileCharsValidator::validate(QString& input, int&) const
{
    const bool fits = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c.unicode() <= 0xff; });
    return fits ? Acceptable : Invalid;
}

}  // namespace platform
