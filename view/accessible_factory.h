// Gives Qt's accessibility the interfaces that name the main window's board, sprites and pictures.
#pragma once

class QAccessibleInterface;

// Installs, once per process, the factory for the interfaces of view/*_accessible.h; also names
// pictures that carry a text alternative (the game-over picture) as graphics.
void install_accessible_factory();

// True for the interface the factory gives a board's client area.
bool is_client_accessible(const QAccessibleInterface* iface);
