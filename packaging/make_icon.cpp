// make_icon: paints the desktop icon, a cluster of glossy balls in the artwork's palette and light, at each size a desktop asks for.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <cstdlib>

namespace {

struct Ball {
    QColor colour;
    qreal x;  // centre and diameter as fractions of the icon's side
    qreal y;
    qreal diameter;
};

// Light from the top left, as on the board: the balls further back are drawn first.
const Ball cluster[] = {
    {QColor(0x22, 0xa8, 0x30), 0.30, 0.36, 0.44},  // green
    {QColor(0x1c, 0x3c, 0xd8), 0.70, 0.36, 0.44},  // blue
    {QColor(0xf4, 0xd0, 0x10), 0.27, 0.68, 0.44},  // yellow
    {QColor(0xdc, 0x1e, 0x24), 0.66, 0.67, 0.50},  // red, in front
};

void paint_shadow(QPainter& painter, const QRectF& ball)
{
    const QRectF spot(ball.left() + ball.width() * 0.12, ball.bottom() - ball.height() * 0.16, ball.width() * 0.92,
                      ball.height() * 0.26);
    QRadialGradient shade(spot.center(), spot.width() / 2);
    shade.setColorAt(0, QColor(0x10, 0x14, 0x20, 120));
    shade.setColorAt(1, QColor(0x10, 0x14, 0x20, 0));
    painter.save();
    painter.translate(spot.center());
    painter.scale(1, spot.height() / spot.width());
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), spot.width() / 2, spot.width() / 2);
    painter.restore();
}

void paint_ball(QPainter& painter, const QColor& base, const QRectF& box)
{
    // The body: a bright spot towards the light, the colour itself, then a deep rim.
    const QPointF focal(box.left() + box.width() * 0.36, box.top() + box.height() * 0.32);
    QRadialGradient body(box.center(), box.width() * 0.52, focal);
    const bool pale = base.lightness() > 110;
    body.setColorAt(0.0, base.lighter(pale ? 125 : 160));
    body.setColorAt(0.45, base);
    body.setColorAt(0.85, base.darker(140));
    body.setColorAt(1.0, base.darker(pale ? 190 : 230));
    painter.setBrush(body);
    painter.drawEllipse(box);

    // Light thrown back from below brightens the lower-right rim, which is what makes it read as round.
    QPainterPath crescent;
    crescent.addEllipse(box);
    QPainterPath cut;
    cut.addEllipse(box.translated(-box.width() * 0.09, -box.height() * 0.09));
    crescent = crescent.subtracted(cut);
    QLinearGradient rim(box.center(), box.bottomRight());
    QColor tint = base.lighter(150);
    tint.setAlpha(0);
    rim.setColorAt(0.2, tint);
    tint.setAlpha(120);
    rim.setColorAt(0.75, tint);
    painter.setBrush(rim);
    painter.drawPath(crescent);

    const QRectF glare(box.left() + box.width() * 0.17, box.top() + box.height() * 0.12, box.width() * 0.40,
                       box.height() * 0.30);
    QRadialGradient soft(glare.center(), glare.width() / 2);
    soft.setColorAt(0.0, QColor(255, 255, 255, 235));
    soft.setColorAt(0.5, QColor(255, 255, 255, 120));
    soft.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(soft);
    painter.drawEllipse(glare);
    const qreal dot = box.width() * 0.08;
    painter.setBrush(QColor(255, 255, 255, 245));
    painter.drawEllipse(QPointF(glare.center().x() - glare.width() * 0.08, glare.center().y() - glare.height() * 0.05),
                        dot, dot * 0.8);

    // A faint dark edge keeps each ball apart from the one behind it at small sizes.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 110), qMax<qreal>(0.8, box.width() / 48)));
    painter.drawEllipse(box);
    painter.setPen(Qt::NoPen);
}

QImage icon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto box = [side](const Ball& ball) {
        const qreal d = ball.diameter * side;
        return QRectF(ball.x * side - d / 2, ball.y * side - d / 2, d, d);
    };
    for (const Ball& ball : cluster) paint_shadow(painter, box(ball));
    for (const Ball& ball : cluster) paint_ball(painter, ball.colour, box(ball));
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icon OUTDIR NAME [SIZE...]\n");
        return 2;
    }
    // Painting needs a GUI application, and a build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        if (side <= 0 || !out.mkpath(folder) || !icon(side).save(out.filePath(folder + "/" + name + ".png"), "PNG")) {
            std::fprintf(stderr, "make_icon: cannot write the %s icon into %s\n", argv[i], argv[1]);
            return 1;
        }
    }
    return 0;
}
