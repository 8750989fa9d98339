// Reading regular files only: never blocking on what is not one, never reading without bound.
#include "table/regular_file.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const char* const reason_context = "FileResult";

// The program's own reasons, in English; the box shows them translated.
const char* own_reason(FileResult::Failure failure)
{
    switch (failure) {
        case FileResult::Failure::not_regular:
            return QT_TRANSLATE_NOOP("FileResult", "not a regular file");
        case FileResult::Failure::too_large:
            return QT_TRANSLATE_NOOP("FileResult", "too large");
        case FileResult::Failure::busy:
            return QT_TRANSLATE_NOOP("FileResult", "another game is saving it");
        case FileResult::Failure::owner:
            return QT_TRANSLATE_NOOP("FileResult", "cannot keep the file's owner and permissions: %1");
        default:
            return nullptr;
    }
}

QString reason_in(bool translated, const FileResult& result)
{
    const auto text = [translated](const char* english) {
        return translated ? QCoreApplication::translate(reason_context, english) : QString::fromLatin1(english);
    };
    const char* own = own_reason(result.failure);
    QString reason = own == nullptr ? system_reason(result.error) : text(own);
    if (result.failure == FileResult::Failure::owner) reason = reason.arg(system_reason(result.error));
    if (result.restore_error != 0)
        reason = text(QT_TRANSLATE_NOOP("FileResult", "%1; the unfinished rewrite could not be taken back: %2"))
                     .arg(reason, system_reason(result.restore_error));
    return reason;
}

}  // namespace

FileResult FileResult::failed(Failure failure, int error)
{
    FileResult result;
    result.failure = failure;
    result.error = error;
    return result;
}

QString FileResult::reason() const { return reason_in(true, *this); }

QString FileResult::english_reason() const { return reason_in(false, *this); }

QString system_reason(int error)
{
    char buffer[256];
    // The GNU form: it returns the text, which need not be in the buffer.
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

int Descriptor::close()
{
    const int result = ::close(release());
    return result != 0 && errno != EINTR ? errno : 0;
}

void Descriptor::reset()
{
    if (fd_ >= 0) ::close(release());
}

FileResult read_open_file(int fd, qint64 limit)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) return FileResult::failed(FileResult::Failure::cannot_open, errno);
    if (!S_ISREG(status.st_mode)) return FileResult::failed(FileResult::Failure::not_regular);
    if (status.st_size > limit) return FileResult::failed(FileResult::Failure::too_large);
    // Up to `limit` + 1 bytes, so that a file grown past the limit since its size was looked
    // at is still noticed.
    FileResult result;
    qint64 capacity = std::min<qint64>(status.st_size, limit) + 1;
    result.bytes.resize(capacity);
    qint64 total = 0;
    for (;;) {
        if (total == capacity) {
            if (capacity > limit) break;
            capacity = std::min(capacity * 2, limit + 1);
            result.bytes.resize(capacity);
        }
        const ssize_t n = ::pread(fd, result.bytes.data() + total, static_cast<size_t>(capacity - total), total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileResult::failed(FileResult::Failure::cannot_open, errno);
        if (n == 0) break;
        total += n;
    }
    if (total > limit) return FileResult::failed(FileResult::Failure::too_large);
    result.bytes.resize(total);
    return result;
}

FileResult read_regular_file(const QString& path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening, so that no device is ever opened: opening one can wait or act.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return FileResult::failed(FileResult::Failure::cannot_open, errno);
    if (!S_ISREG(status.st_mode)) return FileResult::failed(FileResult::Failure::not_regular);
    // Non-blocking as well, and looked at again once open, in case something else was put
    // in its place between the two looks.
    Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) return FileResult::failed(FileResult::Failure::cannot_open, errno);
    return read_open_file(file.get(), limit);
}
