// The program's title: the main window's caption, and the title of its error boxes and task-bar button.
#pragma once

#include <QString>

inline QString game_title() { return QStringLiteral("Orbalo 1.0 beta"); }
