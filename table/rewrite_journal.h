// How a file that cannot be replaced is rewritten in place so that it never reads as anything
// but its old or its new content, whenever the rewrite stops.
#pragma once

#include <QByteArray>

// The rewrite goes in three steps, each synced before the next:
// 1. the new content is appended, after a mark that gives the old content's length, and
//    then a seal that names the new content and its digest; from the seal on the file reads
//    as the new content, before it as the old;
// 2. the new content is written over the file's start;
// 3. the file is cut to the new content's length.
// The marks hold NUL bytes and the digest, which no table line the game writes holds.
namespace rewrite_journal {

// Step 1 writes the mark at the file's present end, the new content after it (and not below
// the new content's own length, so that step 2 writes over neither the copy nor the seal),
// then the seal right after the copy.
QByteArray mark(qint64 old_length);
QByteArray seal(qint64 content_offset, const QByteArray& content);

// What a file's bytes read as: the new content of a sealed rewrite, the old content of an
// unsealed one, or the bytes themselves.
QByteArray content_of(const QByteArray& raw);

}  // namespace rewrite_journal
