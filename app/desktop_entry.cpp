// The game's own place on the desktop: the desktop entry its windows belong to and the icon they show.
#include "app/desktop_entry.h"

#include <QApplication>
#include <QIcon>

namespace {

// The sizes a window's icon is drawn at, so none is scaled up. X11 is sent no larger one;
// a desktop that shows the game larger takes the icon of the installed theme.
constexpr int icon_sizes[] = {32, 48, 64, 128};

}  // namespace

void belong_to_desktop_entry()
{
    // The icon lives in a static library: without this call the linker would leave it out.
    Q_INIT_RESOURCE(icon);
    QIcon icon;
    for (const int size : icon_sizes) icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(desktop_file_name);
}
