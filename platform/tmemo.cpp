// A read-only multi-line text area whose content is a line list.
#include "platform/tmemo.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lines_.on_change([this] { setPlainText(lines_.all().join(QLatin1Char('\n'))); });
}
