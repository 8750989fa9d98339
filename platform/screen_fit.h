// Windows never partly off their screen: a window keeps its designed place unless that place would cut it off.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Places a top-level window's outer top-left corner on the screen. Under Wayland only the
// compositor places windows and a program has no say, so there the window keeps the place the
// compositor gives it.
void place_window(QWidget& window, QPoint top_left);

// Where the top-left corner of `frame` goes so that the frame lies inside `available`, moved
// as little as possible. A frame larger than the area keeps its top-left corner inside it, so
// the title bar stays within reach.
QPoint fitted_position(const QRect& frame, const QRect& available);

// Places a top-level window's outer top-left corner at `top_left`, or, where that would cut it
// off, just far enough from there to show it whole: one move at most.
void place_on_screen(QWidget* window, QPoint top_left);

// Moves a top-level window just enough that its frame, title bar included, lies inside the
// available area of the screen it stands on. Before the window manager has framed it, the
// frame of a window it has already framed stands in for its own.
void keep_on_screen(QWidget* window);

// Keeps a top-level window whole on its screen whenever the program shows it: fitted before it
// maps, so that it never jumps, and once more at its first activation after that, when the
// window manager has framed it and its own frame is known.
void keep_on_screen_when_shown(QWidget* window);
