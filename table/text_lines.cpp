// The line list of a text area: read, insert, delete, clear, append, load from and save to a file.
#include "table/text_lines.h"

#include "table/library_error.h"
#include "table/locked_save.h"
#include "table/rewrite_journal.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The one place that knows the file's encoding. Tables have always been Latin-1, one byte a
// character, and every one of them stays so; a name that Latin-1 cannot hold ("Łukasz") makes
// the whole file UTF-8.
QString decode(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// Latin-1 whenever the text fits it and those bytes do not happen to form UTF-8 ("Ã©" would
// read back as "é"); UTF-8 otherwise.
QByteArray encode(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; })) {
        QByteArray latin1 = text.toLatin1();
        if (decode(latin1) == text) return latin1;
    }
    return text.toUtf8();
}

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
    const QString text = decode(bytes);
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
    QString text;
    for (const QString& line : lines) text += line + QLatin1String("\r\n");
    return encode(text);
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
