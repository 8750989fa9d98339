// A read-only multi-line text area whose content is a line list.
#include "platform/tmemo.h"

namespace {

// Far more than any window of the game shows of a line or of a file: laying out a line of a
// megabyte, or sixteen megabytes of lines, would stop the program for seconds or minutes. The
// line list keeps every line whole.
constexpr qsizetype longest_shown = 1000;
constexpr qsizetype most_shown = 200 * longest_shown;

QString shown(const QStringList& lines)
{
    QStringList cut;
    qsizetype total = 0;
    for (const QString& line : lines) {
        if (total > most_shown) break;
        cut.append(line.size() > longest_shown ? line.left(longest_shown) : line);
        total += cut.back().size() + 1;
    }
    return cut.join(QLatin1Char('\n'));
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // A caret the arrow keys move, so a screen reader reads the text line by line.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    follow_lines();
}

void TMemo::show_lines(TextLines& lines)
{
    if (lines_ != &lines) lines_->on_change({});
    lines_ = &lines;
    follow_lines();
    setPlainText(shown(lines_->all()));
}

void TMemo::follow_lines()
{
    lines_->on_change([this] { setPlainText(shown(lines_->all())); });
}
