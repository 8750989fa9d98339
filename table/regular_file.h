// Reading and replacing regular files only: never blocking on what is not one, never reading without bound.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What a read gave: the bytes, or why there are none. A FIFO, a device, a socket or a
// directory is refused before a byte is read, and opening it never waits for a writer.
struct FileBytes {
    enum class Failure { none, cannot_open, too_large };
    QByteArray bytes;
    Failure failure = Failure::none;
    QString reason;
    bool ok() const { return failure == Failure::none; }
};

// The path is taken as the bytes QFile::encodeName gives, so a folder whose name is not
// valid in the locale's encoding still works; a symlink to a regular file is followed.
// More than `limit` bytes is refused as too_large, whatever size the file system claims.
FileBytes read_regular_file(const QString& path, qint64 limit);

// Replaces the file at `path` (or the regular file a symlink there points to) with `bytes`.
// The new content is written beside it, synced and only then renamed over it, with the old
// file's owner, group and permission bits; where no file can be made beside it, the file is
// rewritten in place and put back as it was when that fails, so it is never left shorter.
// On any failure the old file keeps its content and the reason is returned; an empty
// result means the file now holds `bytes`.
QString replace_regular_file(const QString& path, const QByteArray& bytes);

// Removes what an interrupted replace of `path` left beside it: only regular files whose
// names have the form that replace_regular_file gives its temporaries. Call it where no
// other replace of the same file can be under way.
void remove_leftover_temporaries(const QString& path);

// The steps of a replace that can fail; `flush` is closing the written descriptor, the
// last point at which the kernel reports a deferred write error.
enum class SaveStep { open, owner, write, sync, flush, rename };

// For tests: called before each step; a non-zero result is taken as the errno that step
// failed with. An empty function (the default) injects nothing.
void set_save_fault(std::function<int(SaveStep step)> fault);
