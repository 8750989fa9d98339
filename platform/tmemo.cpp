// A read-only multi-line text area whose content is a line list.
#include "platform/tmemo.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // A caret the arrow keys move, so a screen reader reads the text line by line.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lines_.on_change([this] { setPlainText(lines_.all().join(QLatin1Char('\n'))); });
}
