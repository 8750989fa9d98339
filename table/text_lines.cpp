// The line list of a text area: read, insert, delete, clear, append, load from and save to a file.
#include "table/text_lines.h"

#include "table/library_error.h"
#include "table/locked_save.h"
#include "table/rewrite_journal.h"

QString TextLines::line(int index) const
{
    return index >= 0 && index < count() ? lines_[index] : QString();
}

void TextLines::insert(int index, const QString& text)
{
    lines_.insert(qBound(0, index, count()), text);
    changed();
}

void TextLines::remove(int index)
{
    if (index < 0 || index >= count()) return;
    lines_.removeAt(index);
    changed();
}

void TextLines::clear()
{
    lines_.clear();
    changed();
}

void TextLines::append(const QString& text)
{
    lines_.append(text);
    changed();
}

void TextLines::set_line(int index, const QString& text)
{
    while (count() <= index) lines_.append(QString());
    lines_[index] = text;
    changed();
}

QStringList TextLines::split_lines(const QByteArray& bytes)
{
    // Byte by byte: in Latin-1 each byte is one character, so each line is made once.
    QStringList result;
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n') continue;
        result.append(QString::fromLatin1(data + start, i - start));
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < size) result.append(QString::fromLatin1(data + start, size - start));
    return result;
}

FileResult TextLines::read_file(const QString& file_name)
{
    FileResult file = read_regular_file(file_name, largest_file);
    if (file.ok()) file.bytes = rewrite_journal::content_of(file.bytes);
    return file;
}

QByteArray TextLines::load_from_file(const QString& file_name)
{
    FileResult file = read_file(file_name);
    if (!file.ok()) throw FileOpenError(file_name, file);
    lines_ = split_lines(file.bytes);
    changed();
    return std::move(file.bytes);
}

QByteArray TextLines::file_bytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& text : lines) bytes += text.toLatin1() + "\r\n";
    return bytes;
}

void TextLines::save_to_file(const QString& file_name) const
{
    const QByteArray bytes = file_bytes(lines_);
    const FileResult saved = save_regular_file(file_name, largest_file, [&bytes](const FileResult&) { return bytes; });
    if (!saved.ok()) throw FileWriteError(file_name, saved);
}

void TextLines::set_all(const QStringList& lines)
{
    lines_ = lines;
    changed();
}

void TextLines::changed()
{
    if (listener_) listener_();
}
