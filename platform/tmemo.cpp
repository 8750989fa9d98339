// A read-only multi-line text area whose content is a line list.
#include "platform/tmemo.h"

namespace {

// Far more than any window of the game shows of a line; laying out a line of a megabyte
// would stop the program for minutes. The line list keeps every line whole.
constexpr qsizetype longest_shown = 1000;

QString shown(const QStringList& lines)
{
    QStringList cut;
    cut.reserve(lines.size());
    for (const QString& line : lines) cut.append(line.size() > longest_shown ? line.left(longest_shown) : line);
    return cut.join(QLatin1Char('\n'));
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lines_.on_change([this] { setPlainText(shown(lines_.all())); });
}
