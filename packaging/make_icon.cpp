// make_icon: paints the desktop icon, a cluster of glossy balls in the artwork's palette and light, at each size a desktop asks for.
#include "tools/ball_painting.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

struct Ball {
    int kind;
    qreal x;  // centre and diameter as fractions of the icon's side
    qreal y;
    qreal diameter;
};

// Light from the top left, as on the board: the balls further back are drawn first.
const Ball cluster[] = {
    {2, 0.30, 0.36, 0.44},  // green
    {3, 0.70, 0.36, 0.44},  // blue
    {4, 0.27, 0.68, 0.44},  // yellow
    {1, 0.66, 0.67, 0.50},  // red, in front
};

// The icon's balls overlap one another instead of standing on a floor: a darker edge, growing with
// the icon, keeps each apart from the one behind it at small sizes. Unlike the board, the icon
// shades by lightness, which counts red and blue among the pale colours: that is the icon as
// desktops already show it.
ball_painting::Look icon_look(int kind, const QRectF& box)
{
    const QColor base = ball_painting::colour(kind);
    ball_painting::Look look = ball_painting::plain_look(base, base.lightness() > 110);
    look.spot = box.width() * 0.08;
    look.edge = QPen(QColor(0, 0, 0, 110), qMax<qreal>(0.8, box.width() / 48));
    return look;
}

QImage icon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Ball& ball : cluster) {
        const qreal d = ball.diameter * side;
        const QRectF box(ball.x * side - d / 2, ball.y * side - d / 2, d, d);
        ball_painting::paint_ball(painter, icon_look(ball.kind, box), box);
    }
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
