// The line list of a text area: read, insert, delete, clear, append, load from and save to a file.
#include "table/text_lines.h"

#include "table/library_error.h"

namespace {

// Far above any table the game writes, far below what could exhaust memory.
constexpr qint64 largest_file = 16 * 1024 * 1024;

}  // namespace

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
    const QString text = QString::fromLatin1(bytes);
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        result.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) result.append(text.mid(start));
    return result;
}

FileBytes TextLines::read_file(const QString& file_name) { return read_regular_file(file_name, largest_file); }

QByteArray TextLines::load_from_file(const QString& file_name)
{
    FileBytes file = read_file(file_name);
    if (!file.ok()) throw FileOpenError(file_name);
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
    const QString failure = replace_regular_file(file_name, file_bytes(lines_));
    if (!failure.isEmpty()) throw FileWriteError(file_name, failure);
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
