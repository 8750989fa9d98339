// Reading and replacing regular files only: never blocking on what is not one, never reading without bound.
#include "table/regular_file.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::function<int(SaveStep)> save_fault;

// The errno a step failed with: the injected one, or what the call itself set.
int injected(SaveStep step) { return save_fault ? save_fault(step) : 0; }

QString describe(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

const QString not_regular = QStringLiteral("not a regular file");

// The temporaries of a replace are named after the file, so a leftover can be told from
// anything else in the folder.
const QByteArray temporary_infix = ".saving-";
constexpr int temporary_random = 6;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so the caller sees what close reports.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// 0 when all of `bytes` went to `fd` from `offset` on, else the errno.
int write_all(int fd, const QByteArray& bytes, off_t offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += n;
    }
    return 0;
}

// Writes the whole content from the file's start and syncs it: the two steps every way of
// saving takes, each one a place where a fault can be injected. Returns 0 or the error.
int write_and_sync(int fd, const QByteArray& bytes)
{
    int error = injected(SaveStep::write);
    if (!error) error = write_all(fd, bytes, 0);
    if (error) return error;
    error = injected(SaveStep::sync);
    if (!error && ::fsync(fd) != 0) error = errno;
    return error;
}

// Reads up to `limit` + 1 bytes, so that a file grown past the limit since its size was
// looked at is still noticed.
int read_bounded(int fd, qint64 size_hint, qint64 limit, QByteArray& bytes)
{
    qint64 capacity = std::min(std::max<qint64>(size_hint, 0), limit) + 1;
    bytes.resize(capacity);
    qint64 total = 0;
    for (;;) {
        if (total == capacity) {
            if (capacity > limit) break;
            capacity = std::min(capacity * 2, limit + 1);
            bytes.resize(capacity);
        }
        const ssize_t n = ::read(fd, bytes.data() + total, static_cast<size_t>(capacity - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        total += n;
    }
    bytes.resize(total);
    return 0;
}

QByteArray folder_of(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray base_name_of(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// Rewrites the regular file at `target` from its start. The old content is read first and
// written back when a step fails, and the file is cut to the new length only once the new
// content is synced, so a failure never leaves it shorter than it was.
QString rewrite_in_place(const QByteArray& target, const QByteArray& bytes)
{
    int error = injected(SaveStep::open);
    Descriptor file(error ? -1 : ::open(target.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!error && file.get() < 0) error = errno;
    if (error) return describe(error);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return describe(errno);
    if (!S_ISREG(status.st_mode)) return not_regular;
    QByteArray old;
    if (const int read_error = read_bounded(file.get(), status.st_size, status.st_size, old)) return describe(read_error);

    const auto put_back = [&](int cause) {
        if (write_all(file.get(), old, 0) == 0 && ::ftruncate(file.get(), old.size()) == 0) ::fsync(file.get());
        return describe(cause);
    };
    error = write_and_sync(file.get(), bytes);
    if (error) return put_back(error);
    if (bytes.size() < old.size()) {
        if (::ftruncate(file.get(), bytes.size()) != 0) return put_back(errno);
        if (::fsync(file.get()) != 0) return put_back(errno);
    }
    error = injected(SaveStep::flush);
    if (!error && file.close() != 0) error = errno;
    return error ? describe(error) : QString();
}

// Gives the temporary the old file's owner, group and permission bits, the owner first
// since a change of owner clears the set-user-ID bit. 0 or the errno.
int take_over_owner(int fd, const struct stat& old)
{
    if (const int error = injected(SaveStep::owner)) return error;
    struct stat made {};
    if (::fstat(fd, &made) != 0) return errno;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) return errno;
    if (::fchmod(fd, old.st_mode & 07777) != 0) return errno;
    return 0;
}

}  // namespace

FileBytes read_regular_file(const QString& path, qint64 limit)
{
    FileBytes result;
    const auto fail = [&result](FileBytes::Failure failure, const QString& reason) {
        result.failure = failure;
        result.reason = reason;
        result.bytes.clear();
        return result;
    };
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening, so that no device is ever opened: opening one can wait or act.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return fail(FileBytes::Failure::cannot_open, describe(errno));
    if (!S_ISREG(status.st_mode)) return fail(FileBytes::Failure::cannot_open, not_regular);
    // Non-blocking as well, and looked at again once open, in case something else was put
    // in its place between the two looks.
    Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return fail(FileBytes::Failure::cannot_open, describe(errno));
    if (::fstat(file.get(), &status) != 0) return fail(FileBytes::Failure::cannot_open, describe(errno));
    if (!S_ISREG(status.st_mode)) return fail(FileBytes::Failure::cannot_open, not_regular);
    if (status.st_size > limit) return fail(FileBytes::Failure::too_large, QStringLiteral("too large"));
    if (const int error = read_bounded(file.get(), status.st_size, limit, result.bytes))
        return fail(FileBytes::Failure::cannot_open, describe(error));
    if (result.bytes.size() > limit) return fail(FileBytes::Failure::too_large, QStringLiteral("too large"));
    return result;
}

QString replace_regular_file(const QString& path, const QByteArray& bytes)
{
    QByteArray target = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT) return describe(errno);
    if (exists) {
        if (!S_ISREG(old.st_mode)) return not_regular;
        // The temporary goes beside the file a symlink points to, so the rename replaces
        // that file and the link stays a link.
        char* real = ::realpath(target.constData(), nullptr);
        if (real == nullptr) return describe(errno);
        target = real;
        std::free(real);
    }

    QByteArray temporary = target + temporary_infix + QByteArray(temporary_random, 'X');
    int error = injected(SaveStep::open);
    Descriptor file(error ? -1 : ::mkostemp(temporary.data(), O_CLOEXEC));
    if (!error && file.get() < 0) error = errno;
    if (error) return exists ? rewrite_in_place(target, bytes) : describe(error);
    // From here on the temporary goes again whatever fails.
    const auto give_up = [&](int cause) {
        ::unlink(temporary.constData());
        return describe(cause);
    };

    if (exists) {
        if (const int owner_error = take_over_owner(file.get(), old)) {
            file.close();
            ::unlink(temporary.constData());
            // Rewriting the file itself keeps its owner; where that is not allowed either,
            // the save fails rather than hand the table to someone else.
            const QString in_place = rewrite_in_place(target, bytes);
            if (in_place.isEmpty()) return in_place;
            return QStringLiteral("cannot keep the file's owner and permissions: %1").arg(describe(owner_error));
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(file.get(), 0666 & ~mask) != 0) return give_up(errno);
    }

    error = write_and_sync(file.get(), bytes);
    if (error) return give_up(error);
    error = injected(SaveStep::flush);
    if (!error && file.close() != 0) error = errno;
    if (error) return give_up(error);
    error = injected(SaveStep::rename);
    if (!error && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
    // The folder is not synced after the rename: a crash right then keeps the old file
    // whole, which is all a save promises, and syncing it would cost every save a journal commit.
    if (error) return give_up(error);
    return QString();
}

void remove_leftover_temporaries(const QString& path)
{
    QByteArray target = QFile::encodeName(path);
    if (char* real = ::realpath(target.constData(), nullptr)) {
        target = real;
        std::free(real);
    }
    const QByteArray folder = folder_of(target);
    const QByteArray prefix = base_name_of(target) + temporary_infix;
    DIR* listing = ::opendir(folder.constData());
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + temporary_random) continue;
        const QByteArray random = name.mid(prefix.size());
        if (!std::all_of(random.begin(), random.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            continue;
        const QByteArray full = folder + '/' + name;
        struct stat status {};
        if (::lstat(full.constData(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(full.constData());
    }
    ::closedir(listing);
}

void set_save_fault(std::function<int(SaveStep step)> fault) { save_fault = std::move(fault); }
