// How a file that cannot be replaced is rewritten in place so that it never reads as anything
// but its old or its new content, whenever the rewrite stops.
#include "table/rewrite_journal.h"

#include <QCryptographicHash>

namespace rewrite_journal {

namespace {

template <size_t size>
QByteArray bytes_of(const char (&text)[size])
{
    return QByteArray(text, size - 1);
}

const QByteArray mark_start = bytes_of("\0\0orbalo unfinished rewrite, old length ");
const QByteArray seal_start = bytes_of("\0\0orbalo rewrite sealed ");
const QByteArray end = bytes_of("\0\0");

QByteArray digest(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// The decimal number from `from` up to `stop`; -1 when there is none.
qint64 number_at(const QByteArray& raw, qsizetype from, qsizetype* after, char stop)
{
    const qsizetype stop_at = raw.indexOf(stop, from);
    if (stop_at <= from) return -1;
    bool ok = false;
    const qint64 value = raw.mid(from, stop_at - from).toLongLong(&ok);
    if (!ok || value < 0) return -1;
    *after = stop_at + 1;
    return value;
}

}  // namespace

QByteArray mark(qint64 old_length) { return mark_start + QByteArray::number(old_length) + end; }

QByteArray seal(qint64 content_offset, const QByteArray& content)
{
    return seal_start + QByteArray::number(content_offset) + ' ' + QByteArray::number(content.size()) + ' ' +
           digest(content) + end;
}

QByteArray content_of(const QByteArray& raw)
{
    // A seal must end the file and name content that matches its digest.
    if (raw.endsWith(end)) {
        const qsizetype at = raw.lastIndexOf(seal_start);
        qsizetype next = 0;
        if (at >= 0) {
            const qint64 offset = number_at(raw, at + seal_start.size(), &next, ' ');
            const qint64 length = offset < 0 ? -1 : number_at(raw, next, &next, ' ');
            if (length >= 0 && offset + length == at && raw.size() - next == 64 + end.size()) {
                const QByteArray content = raw.mid(offset, length);
                if (raw.mid(next, 64) == digest(content)) return content;
            }
        }
    }
    const qsizetype at = raw.lastIndexOf(mark_start);
    if (at < 0) return raw;
    qsizetype next = 0;
    const qint64 old_length = number_at(raw, at + mark_start.size(), &next, '\0');
    if (old_length < 0 || old_length > at) return raw;
    return raw.left(old_length);
}

}  // namespace rewrite_journal
