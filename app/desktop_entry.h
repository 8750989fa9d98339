// The game's own place on the desktop: the desktop entry its windows belong to and the icon they show.
#pragma once

#include <QString>

inline const QString desktop_file_name = QStringLiteral("org.orbalo.Orbalo");

// Every window, those made later included, shows the game's icon; window managers and
// taskbars find the desktop entry by this name.
void belong_to_desktop_entry();
