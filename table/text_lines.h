// The line list of a text area: read, insert, delete, clear, append, load from and save to a file.
#pragma once

#include "table/regular_file.h"

#include <QString>
#include <QStringList>

#include <functional>

// Files are text in Latin-1, one byte a character, as long as every line fits it; a line that
// needs more (a name in Polish, Greek, Japanese or an emoji) makes the whole file UTF-8. On
// reading, a file that is valid UTF-8 reads as UTF-8 and any other as Latin-1; CR LF, a lone CR
// and a lone LF each end a line. On writing, every line is followed by CR LF.
class TextLines {
public:
    int count() const { return static_cast<int>(lines_.size()); }
    // An index outside the list reads as empty text.
    QString line(int index) const;
    void insert(int index, const QString& text);
    void remove(int index);
    void clear();
    void append(const QString& text);
    void set_line(int index, const QString& text);
    const QStringList& all() const { return lines_; }

    void set_all(const QStringList& lines);

    // Replaces all lines; raises FileOpenError when the file cannot be read, is not a
    // regular file or holds more than 16 MiB.
    // Returns the bytes it read.
    QByteArray load_from_file(const QString& file_name);
    // What a file of lines reads as, or why it cannot be read: the same rules as for loading.
    // A rewrite in place that stopped half way reads as its old or its new content.
    static FileResult read_file(const QString& file_name);
    // Saves the lines so that the file always reads as its old or its new content (see
    // save_regular_file); raises FileWriteError when they cannot be written.
    void save_to_file(const QString& file_name) const;
    // The largest file read or saved.
    static constexpr qint64 largest_file = 16 * 1024 * 1024;

    static QStringList split_lines(const QByteArray& bytes);
    // What a file holding `lines` contains.
    static QByteArray file_bytes(const QStringList& lines);

    // Called after every change, so a text area can show the new lines.
    void on_change(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void changed();

    QStringList lines_;
    std::function<void()> listener_;
};
