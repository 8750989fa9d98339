// The program's title: the main window's caption, and the title of its error boxes and task-bar button.
#pragma once

#include <QCoreApplication>
#include <QString>

// In the player's language, once the catalogues are installed.
inline QString game_title() { return QCoreApplication::translate("TForm1", "Orbalo 1.0 beta"); }

// How the window system knows the program (its window class): the same in every language.
inline QString game_name() { return QStringLiteral("Orbalo 1.0 beta"); }
