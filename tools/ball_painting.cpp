// The balls' palette and their painting, shared by the board's pictures and the desktop icon.
#include "tools/ball_painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace ball_painting {

QColor colour(int kind)
{
    switch (kind) {
    case 1: return QColor(0xdc, 0x1e, 0x24);  // red
    case 2: return QColor(0x22, 0xa8, 0x30);  // green
    case 3: return QColor(0x1c, 0x3c, 0xd8);  // blue: deep royal, so light blue stays apart
    case 4: return QColor(0xf4, 0xd0, 0x10);  // yellow
    case 5: return QColor(0x5c, 0xd8, 0xfc);  // light blue: a pale sky cyan
    case 6: return QColor(0x34, 0x36, 0x3e);  // black: charcoal, so shading still shows on it
    case 7: return QColor(0xa2, 0x2e, 0xc8);  // purple
    default: return QColor(0xf0, 0xf0, 0xf0);  // the joker has no colour of its own
    }
}

Look plain_look(const QColor& base, bool pale)
{
    Look look;
    look.base = base;
    look.light = base.lighter(pale ? 125 : 160);
    look.deep = base.darker(pale ? 190 : 230);
    look.rim_tint = base.lighter(150);
    return look;
}

namespace {

void paint_plain_body(QPainter& painter, const Look& look, const QRectF& box)
{
    const QPointF focal(box.left() + box.width() * 0.36, box.top() + box.height() * 0.32);
    QRadialGradient body(box.center(), box.width() * 0.52, focal);
    body.setColorAt(0.0, look.light);
    body.setColorAt(0.45, look.base);
    body.setColorAt(0.85, look.base.darker(140));
    body.setColorAt(1.0, look.deep);
    painter.setBrush(body);
    painter.drawEllipse(box);
}

// The joker is a pinwheel of the seven colours, curved so it reads as a swirl rather than a pie chart.
void paint_swirl_body(QPainter& painter, const QRectF& box)
{
    const QPointF c = box.center();
    const qreal rx = box.width() / 2;
    const qreal ry = box.height() / 2;
    auto rim = [&](qreal degrees) {
        const qreal a = qDegreesToRadians(degrees);
        return QPointF(c.x() + rx * 1.05 * std::cos(a), c.y() + ry * 1.05 * std::sin(a));
    };
    auto bend = [&](qreal degrees) {
        const qreal a = qDegreesToRadians(degrees + 70);
        return QPointF(c.x() + rx * 0.55 * std::cos(a), c.y() + ry * 0.55 * std::sin(a));
    };
    painter.save();
    QPainterPath outline;
    outline.addEllipse(box);
    painter.setClipPath(outline);
    // Rainbow order, with the charcoal wedge between purple and red where the hue circle closes.
    static const int joker_order[] = {1, 4, 2, 5, 3, 7, 6};
    const qreal step = 360.0 / 7;
    for (int i = 0; i < 7; ++i) {
        const qreal from = -90 + i * step;
        const qreal to = from + step;
        QPainterPath wedge(c);
        wedge.quadTo(bend(from), rim(from));
        wedge.lineTo(rim(to));
        wedge.quadTo(bend(to), c);
        painter.setBrush(colour(joker_order[i]).lighter(joker_order[i] == 6 ? 100 : 112));
        painter.drawPath(wedge);
    }
    const QPointF focal(box.left() + box.width() * 0.36, box.top() + box.height() * 0.32);
    QRadialGradient shade(c, box.width() * 0.52, focal);
    shade.setColorAt(0.0, QColor(255, 255, 255, 110));
    shade.setColorAt(0.4, QColor(255, 255, 255, 0));
    shade.setColorAt(0.8, QColor(0, 0, 0, 60));
    shade.setColorAt(1.0, QColor(0, 0, 0, 170));
    painter.setBrush(shade);
    painter.drawEllipse(box);
    painter.restore();
}

// Light bouncing off the floor brightens the lower-right rim; it is what makes a dark ball read as round.
void paint_rim_light(QPainter& painter, const Look& look, const QRectF& box)
{
    QPainterPath crescent;
    crescent.addEllipse(box);
    QPainterPath cut;
    cut.addEllipse(box.translated(-box.width() * 0.09, -box.height() * 0.09)
                       .adjusted(0, 0, -box.width() * look.rim_trim, -box.height() * look.rim_trim));
    crescent = crescent.subtracted(cut);
    QLinearGradient fade(box.center(), box.bottomRight());
    QColor clear = look.rim_tint;
    clear.setAlpha(0);
    QColor lit = look.rim_tint;
    lit.setAlpha(look.rim_alpha);
    fade.setColorAt(0.2, clear);
    fade.setColorAt(0.75, lit);
    painter.setBrush(fade);
    painter.drawPath(crescent);
}

void paint_highlight(QPainter& painter, const QRectF& box, qreal dot)
{
    const QRectF glare(box.left() + box.width() * 0.17, box.top() + box.height() * 0.12,
                       box.width() * 0.40, box.height() * 0.30);
    QRadialGradient soft(glare.center(), glare.width() * 0.5);
    soft.setColorAt(0.0, QColor(255, 255, 255, 235));
    soft.setColorAt(0.5, QColor(255, 255, 255, 120));
    soft.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(soft);
    painter.drawEllipse(glare);
    const QPointF spot(glare.center().x() - glare.width() * 0.08, glare.center().y() - glare.height() * 0.05);
    painter.setBrush(QColor(255, 255, 255, 245));
    painter.drawEllipse(spot, dot, dot * 0.8);
}

}  // namespace

void paint_ball(QPainter& painter, const Look& look, const QRectF& box)
{
    if (look.swirl)
        paint_swirl_body(painter, box);
    else
        paint_plain_body(painter, look, box);
    paint_rim_light(painter, look, box);
    paint_highlight(painter, box, look.spot);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(look.edge);
    painter.drawEllipse(box);
    painter.setPen(Qt::NoPen);
}

void paint_floor_shadow(QPainter& painter, const QRectF& spot, int alpha)
{
    QRadialGradient shade(spot.center(), spot.width() * 0.5);
    shade.setColorAt(0.0, QColor(0x10, 0x14, 0x20, alpha));
    shade.setColorAt(1.0, QColor(0x10, 0x14, 0x20, 0));
    // A circle's gradient squashed to the spot's height, so the shadow fades alike in every direction.
    painter.save();
    painter.translate(spot.center());
    painter.scale(1.0, spot.height() / spot.width());
    painter.translate(-spot.center());
    painter.setBrush(shade);
    painter.drawEllipse(spot.center(), spot.width() * 0.5, spot.width() * 0.5);
    painter.restore();
}

}  // namespace ball_painting
