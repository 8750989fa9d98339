// Saving a file that other games share: under one lock per folder, read again, merged, and
// replaced so that it reads as its old or its new content whenever the save stops.
#include "table/locked_save.h"

#include "table/rewrite_journal.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>

namespace {

std::function<int(SaveStep)> save_fault;
int lock_wait_ms = 10000;

// The errno a step failed with when a test injects one.
int injected(SaveStep step) { return save_fault ? save_fault(step) : 0; }

FileResult cannot_write(int error) { return FileResult::failed(FileResult::Failure::cannot_write, error); }

// The temporaries of a replace are named after the file (cut so that the name stays within
// the file system's limit), so a leftover can be told from anything else in the folder.
const QByteArray temporary_infix = ".saving-";
constexpr int temporary_random = 6;
constexpr int longest_name = NAME_MAX;

QByteArray temporary_prefix(const QByteArray& name)
{
    return name.left(longest_name - temporary_infix.size() - temporary_random) + temporary_infix;
}

// The file's folder and its name in it.
struct Place {
    Descriptor folder;
    QByteArray name;
};

QByteArray folder_part(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray name_part(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// Follows the symlinks at `path` to the entry that is none: 0 or the errno.
int resolve(const QByteArray& path, Place& place)
{
    Descriptor folder(::open(folder_part(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return errno;
    QByteArray name = name_part(path);
    for (int hop = 0; hop < 40; ++hop) {
        if (name.isEmpty()) return EISDIR;
        struct stat status {};
        if (::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(status.st_mode)) {
            place.folder = std::move(folder);
            place.name = name;
            return 0;
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length =
            ::readlinkat(folder.get(), name.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0) return errno;
        target.resize(length);
        Descriptor next(::openat(folder.get(), folder_part(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!next.valid()) return errno;
        folder = std::move(next);
        name = name_part(target);
    }
    return ELOOP;
}

// Waits for the folder's lock, at random short intervals so that games waiting together do
// not retry in step: 0, EWOULDBLOCK when another game kept it too long, or the errno.
int take_lock(int folder, const std::function<void()>& while_waiting)
{
    if (const int error = injected(SaveStep::lock)) return error;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (clock.elapsed() >= lock_wait_ms) return EWOULDBLOCK;
        if (while_waiting) while_waiting();
        ::usleep(static_cast<useconds_t>(QRandomGenerator::global()->bounded(500, 8000)));
    }
}

// Removes what an interrupted save of `place` left beside it: only regular files whose names
// have the form of its temporaries. Under the lock no other save can be under way.
void remove_leftover_temporaries(const Place& place)
{
    DIR* listing = ::fdopendir(::fcntl(place.folder.get(), F_DUPFD_CLOEXEC, 0));
    if (listing == nullptr) return;
    const QByteArray prefix = temporary_prefix(place.name);
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + temporary_random) continue;
        const QByteArray random = name.mid(prefix.size());
        if (!std::all_of(random.begin(), random.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            continue;
        struct stat status {};
        if (::fstatat(place.folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            ::unlinkat(place.folder.get(), name.constData(), 0);
    }
    ::closedir(listing);
}

int sync(int fd)
{
    if (const int error = injected(SaveStep::sync)) return error;
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// 0 when all of `bytes` went to `fd` from `offset` on, else the errno.
int write_at(int fd, const QByteArray& bytes, off_t offset)
{
    if (const int error = injected(SaveStep::write)) return error;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += n;
    }
    return 0;
}

int cut(int fd, off_t length)
{
    if (const int error = injected(SaveStep::truncate)) return error;
    while (::ftruncate(fd, length) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

int close_now(Descriptor& file)
{
    if (const int error = injected(SaveStep::flush)) {
        file.reset();
        return error;
    }
    return file.close();
}

// Rewrites the open file in place by the three steps of rewrite_journal.h. Until the seal is
// synced a failure cuts the file back to its old length; after it the file reads as the new
// content whatever fails, and the failure says that it may have landed.
FileResult rewrite_in_place(Descriptor& file, const QByteArray& raw, const QByteArray& old, const QByteArray& bytes)
{
    const int fd = file.get();
    // What an earlier rewrite left unfinished is finished first (or taken back when it was
    // not sealed), so that the old content stands at the file's start and the file ends there.
    if (raw != old) {
        int error = raw.startsWith(old) ? 0 : write_at(fd, old, 0);
        if (!error) error = sync(fd);
        if (!error) error = cut(fd, old.size());
        if (!error) error = sync(fd);
        if (error) return cannot_write(error);
    }
    const qint64 raw_length = old.size();
    const QByteArray mark = rewrite_journal::mark(old.size());
    const qint64 copy_at = std::max<qint64>(raw_length + mark.size(), bytes.size());
    const QByteArray seal = rewrite_journal::seal(copy_at, bytes);
    const auto take_back = [&](int cause) {
        FileResult failure = cannot_write(cause);
        int error = cut(fd, raw_length);
        if (!error) error = sync(fd);
        failure.restore_error = error;
        // A seal that could not be cut off may still be read.
        failure.may_have_landed = failure.restore_error != 0;
        return failure;
    };
    int error = write_at(fd, mark, raw_length);
    if (!error) error = write_at(fd, bytes, copy_at);
    if (!error) error = sync(fd);
    if (!error) error = write_at(fd, seal, copy_at + bytes.size());
    if (!error) error = sync(fd);
    if (error) return take_back(error);

    error = write_at(fd, bytes, 0);
    if (!error) error = sync(fd);
    if (!error) error = cut(fd, bytes.size());
    if (!error) error = sync(fd);
    if (!error) error = close_now(file);
    if (!error) return {};
    FileResult failure = cannot_write(error);
    failure.may_have_landed = true;
    return failure;
}

// Gives the temporary the old file's owner, group and permission bits, the owner first
// since a change of owner clears the set-user-ID bit. 0 or the errno.
int take_over_owner(int fd, const struct stat& old)
{
    if (const int error = injected(SaveStep::owner)) return error;
    struct stat made {};
    if (::fstat(fd, &made) != 0) return errno;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return errno;
    if (::fchmod(fd, old.st_mode & 07777) != 0) return errno;
    return 0;
}

// A new file beside the one saved; its name goes into `name`. Made with `mode` as open
// applies the process's umask to it.
Descriptor create_temporary(const Place& place, mode_t mode, QByteArray& name, int& error)
{
    error = injected(SaveStep::temporary);
    if (error) return Descriptor();
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporary_prefix(place.name);
        for (int i = 0; i < temporary_random; ++i)
            name += letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters - 1))];
        Descriptor made(::openat(place.folder.get(), name.constData(),
                                 O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode));
        if (made.valid()) return made;
        if (errno != EEXIST) {
            error = errno;
            return Descriptor();
        }
    }
    error = EEXIST;
    return Descriptor();
}

// The folder is not writable: the file can only be rewritten in place.
bool folder_refused(int error) { return error == EACCES || error == EPERM; }

// Replaces the file at `place` (open as `old_file`, holding `raw` that reads as `old`; no
// descriptor when there is no file) with `bytes`.
FileResult replace(const Place& place, Descriptor& old_file, const QByteArray& raw, const QByteArray& old,
                   const QByteArray& bytes)
{
    const bool exists = old_file.valid();
    struct stat owner {};
    if (exists && ::fstat(old_file.get(), &owner) != 0) return cannot_write(errno);
    QByteArray temporary;
    int error = 0;
    Descriptor made = create_temporary(place, exists ? 0600 : 0666, temporary, error);
    if (!made.valid()) {
        if (exists && folder_refused(error)) return rewrite_in_place(old_file, raw, old, bytes);
        return cannot_write(error);
    }
    const int folder = place.folder.get();
    const auto give_up = [&](int cause) {
        made.reset();
        ::unlinkat(folder, temporary.constData(), 0);
        return cannot_write(cause);
    };
    if (exists) {
        if (const int owner_error = take_over_owner(made.get(), owner)) {
            give_up(owner_error);
            // Rewriting the file itself keeps its owner; where that fails too, the save
            // fails rather than hand the table to someone else.
            FileResult in_place = rewrite_in_place(old_file, raw, old, bytes);
            if (in_place.ok()) return in_place;
            in_place.failure = FileResult::Failure::owner;
            in_place.error = owner_error;
            return in_place;
        }
    }
    error = write_at(made.get(), bytes, 0);
    if (!error) error = sync(made.get());
    if (!error) error = close_now(made);
    if (error) return give_up(error);
    error = injected(SaveStep::rename);
    if (!error) {
        while (::renameat(folder, temporary.constData(), folder, place.name.constData()) != 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
    }
    if (error) return give_up(error);
    // The rename itself is made to last: without it a crash could bring the old file back
    // after the game said the result was saved.
    while (::fsync(folder) != 0) {
        if (errno == EINTR) continue;
        if (errno == EINVAL || errno == EROFS) break;  // a file system that cannot sync folders
        FileResult failure = cannot_write(errno);
        failure.may_have_landed = true;
        return failure;
    }
    return {};
}

// The save once the lock is held; `entry` is what stands at the file's place (looked at
// under the lock, no symlink), or none.
FileResult save_locked(const Place& place, const struct stat* entry, qint64 limit, const MergeIntoFile& merge)
{
    remove_leftover_temporaries(place);
    Descriptor file;
    if (entry == nullptr) {
        const QByteArray bytes = merge(FileResult::failed(FileResult::Failure::cannot_open, ENOENT));
        return replace(place, file, {}, {}, bytes);
    }
    // Looked at before opening, so that no device is ever opened: opening one can wait or act.
    if (!S_ISREG(entry->st_mode)) return FileResult::failed(FileResult::Failure::not_regular);
    // Opened for writing here, so that a file the player may not write is left alone even
    // where the folder would let a rename replace it.
    int error = injected(SaveStep::open);
    if (!error) {
        file = Descriptor(::openat(place.folder.get(), place.name.constData(),
                                   O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        if (!file.valid()) error = errno;
    }
    if (error) return cannot_write(error);
    FileResult raw = read_open_file(file.get(), limit);
    if (!raw.ok()) return raw;
    FileResult current;
    current.bytes = rewrite_journal::content_of(raw.bytes);
    const QByteArray bytes = merge(current);
    if (bytes == raw.bytes) return {};
    return replace(place, file, raw.bytes, current.bytes, bytes);
}

}  // namespace

FileResult save_regular_file(const QString& path, qint64 limit, const MergeIntoFile& merge,
                             const std::function<void()>& while_waiting)
{
    const QByteArray encoded = QFile::encodeName(path);
    for (int attempt = 0;; ++attempt) {
        Place place;
        if (const int error = resolve(encoded, place)) return cannot_write(error);
        if (const int error = take_lock(place.folder.get(), while_waiting)) {
            return error == EWOULDBLOCK ? FileResult::failed(FileResult::Failure::busy) : cannot_write(error);
        }
        struct stat status {};
        const bool exists = ::fstatat(place.folder.get(), place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT) return cannot_write(errno);
        // Made a link while this game waited: the lock belongs to the folder the link now leads to.
        if (exists && S_ISLNK(status.st_mode) && attempt < 3) continue;
        return save_locked(place, exists ? &status : nullptr, limit, merge);
    }
}

void set_save_fault(std::function<int(SaveStep step)> fault) { save_fault = std::move(fault); }

void set_lock_wait(int milliseconds) { lock_wait_ms = milliseconds; }
