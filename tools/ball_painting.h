// The balls' palette and their painting, shared by the board's pictures and the desktop icon.
#pragma once

#include <QColor>
#include <QPen>
#include <QRectF>

class QPainter;

namespace ball_painting {

// The colour of each kind 1..8, as the board shows it; the joker's is its swirl's light.
QColor colour(int kind);

// What a ball looks like apart from its size: light comes from the top left, a faint dark
// edge keeps it apart from what lies behind it.
struct Look {
    QColor base;             // the ball's own colour
    QColor light;            // the body at the lit spot
    QColor deep;             // the body at its rim
    QColor rim_tint;         // light thrown back from the floor onto the lower-right rim
    int rim_alpha = 120;
    qreal rim_trim = 0;      // how much of the rim's width the lit crescent leaves out, as a fraction
    qreal spot = 1;          // radius of the bright dot inside the glare, pixels
    QPen edge;
    bool swirl = false;      // the joker's pinwheel of all seven colours instead of a plain body
};

// A plain body brightens towards the light and darkens towards the rim; pale colours take
// gentler steps both ways, so they keep their colour.
Look plain_look(const QColor& base, bool pale);

void paint_ball(QPainter& painter, const Look& look, const QRectF& box);

// The ball's contact shadow on the floor: a soft dark ellipse filling `spot`.
void paint_floor_shadow(QPainter& painter, const QRectF& spot, int alpha);

}  // namespace ball_painting
