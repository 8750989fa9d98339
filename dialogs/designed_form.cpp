// What every dialog needs before it builds its layout: the pictures stored with the layouts and the designed font.
#include "dialogs/designed_form.h"

#include <QFont>
#include <QWidget>

void prepare_designed_forms()
{
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // The pictures live in a static library: nothing else refers to their object file, so
    // without this call the linker would leave them out of the program.
    Q_INIT_RESOURCE(pictures);
    // The layouts were designed in MS Sans Serif, which Linux does not ship; Liberation Sans
    // keeps the designed widths closer than the fontconfig default would.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

void set_character_height(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}
