// Saving a file that other games share: under one lock per folder, read again, merged, and
// replaced so that it reads as its old or its new content whenever the save stops.
#pragma once

#include "table/regular_file.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What the file holds now (its bytes, or cannot_open with ENOENT when there is none) →
// what it is to hold.
using MergeIntoFile = std::function<QByteArray(const FileResult& current)>;

// Saves the file at `path` (or the regular file that a chain of symlinks there ends at):
// - takes an advisory lock on the folder that holds the file itself, so every save of one
//   file by this program is serialised, whichever link it comes through and whether or not
//   the folder is writable; a game that holds it is waited for (without end only up to a
//   few seconds, then the save fails as busy; calling `while_waiting` between tries), never
//   broken, and a game that dies lets go of it with its descriptors;
// - reads the file under the lock (at most `limit` bytes) and writes what `merge` makes of
//   it, or nothing when that is what the file holds;
// - writes it to a temporary beside the file, syncs it, gives it the old file's owner,
//   group and mode, renames it over the file and syncs the folder; where the folder is not
//   writable, or the owner cannot be kept, the file is rewritten in place as
//   rewrite_journal.h describes. A file that the player may not write is left alone.
// Everything is done relative to the folder's descriptor, so a long path behaves as a short one.
FileResult save_regular_file(const QString& path, qint64 limit, const MergeIntoFile& merge,
                             const std::function<void()>& while_waiting = {});

// The steps of a save that can fail; `flush` is closing the written descriptor, the last
// point at which the kernel reports a deferred write error.
enum class SaveStep { lock, open, temporary, owner, write, sync, flush, rename, truncate };

// For tests: called before each step; a non-zero result is taken as the errno that step
// failed with. An empty function (the default) injects nothing.
void set_save_fault(std::function<int(SaveStep step)> fault);
// For tests: how long a save waits for another game's lock (10 s unless set).
void set_lock_wait(int milliseconds);
