// artgen: renders every picture of Orbalo (tiles, balls, digits, window art) and the initial score table.
#include "engine/color_value.h"
#include "table/library_error.h"
#include "table/score_table.h"
#include "table/text_lines.h"
#include "tools/ball_painting.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int tile_size = 40;

// The game shows the @2x pictures at every device pixel ratio above 1, scaled to fit where the
// ratio is not 2: at 1.25 or 1.5 that looks better than the 1x ones enlarged. A @3x set would add
// another 4 MB to the install for the few desktop screens above 2.
constexpr int shipped_scales[] = {1, 2};

// ---------------------------------------------------------------- helpers

// A canvas of `scale` pixels per unit: painting on it is laid out in the units of the 1x picture,
// so every scale shows the same drawing, only finer.
QImage blank_canvas(int width, int height, int scale, QColor fill = Qt::transparent)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
}

// One running-sum pass along rows (or columns); premultiplied channels blur without dark fringes.
void box_blur_pass(QImage& image, int radius, bool horizontal)
{
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int window = 2 * radius + 1;
    std::vector<std::array<int, 4>> source(length);
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) -> QRgb& {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
        };
        for (int i = 0; i < length; ++i) {
            const QRgb p = pixel(i);
            source[i] = {qAlpha(p), qRed(p), qGreen(p), qBlue(p)};
        }
        std::array<int, 4> sum{};
        for (int i = -radius; i <= radius; ++i) {
            const auto& s = source[std::clamp(i, 0, length - 1)];
            for (int c = 0; c < 4; ++c) sum[c] += s[c];
        }
        for (int i = 0; i < length; ++i) {
            pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            const auto& leaving = source[std::clamp(i - radius, 0, length - 1)];
            const auto& entering = source[std::clamp(i + radius + 1, 0, length - 1)];
            for (int c = 0; c < 4; ++c) sum[c] += entering[c] - leaving[c];
        }
    }
}

// Repeated box blurs approach a Gaussian, which is what a soft glow should look like. The radius is
// in the picture's units, so a finer canvas blurs over as many more pixels.
QImage blurred(QImage image, int radius, int passes)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int pixels = radius * int(image.devicePixelRatio());
    for (int pass = 0; pass < passes; ++pass) {
        box_blur_pass(image, pixels, true);
        box_blur_pass(image, pixels, false);
    }
    return image;
}

// The game loads 24-bit pictures; an alpha channel would make Qt write 32-bit files.
bool save_bmp(const QImage& image, const QString& path)
{
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

bool save_png(const QImage& image, const QString& path)
{
    return image.convertToFormat(QImage::Format_RGB888).save(path, "PNG");
}

QFont bold_font(int pixel_size)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(pixel_size);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A text outline scaled to fit the given width and centred on a point, so layout never depends on font metrics.
QPainterPath fitted_text(const QString& text, int pixel_size, qreal width, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, bold_font(pixel_size), text);
    const QRectF box = path.boundingRect();
    const qreal scale = width / box.width();
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

// ---------------------------------------------------------------- tile

void paint_tile(QPainter& painter)
{
    const qreal s = tile_size;
    QLinearGradient floor(0, 0, s, s);
    floor.setColorAt(0, QColor(0x74, 0x82, 0x98));
    floor.setColorAt(1, QColor(0x8c, 0x9a, 0xaf));
    painter.fillRect(QRectF(0, 0, s, s), floor);

    // The inset reads as recessed because light comes from the top left: its top-left walls are in shade.
    const qreal bevel = 3;
    const QPolygonF top_left{{0, 0}, {s, 0}, {s - bevel, bevel}, {bevel, bevel}, {bevel, s - bevel}, {0, s}};
    const QPolygonF bottom_right{{s, s}, {0, s}, {bevel, s - bevel}, {s - bevel, s - bevel}, {s - bevel, bevel}, {s, 0}};
    painter.setBrush(QColor(0x48, 0x52, 0x64));
    painter.drawPolygon(top_left);
    painter.setBrush(QColor(0xc4, 0xcd, 0xda));
    painter.drawPolygon(bottom_right);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x30, 0x38, 0x46), 1));
    painter.drawLine(QLineF(0.5, 0.5, s - 0.5, 0.5));
    painter.drawLine(QLineF(0.5, 0.5, 0.5, s - 0.5));
    painter.setPen(Qt::NoPen);
}

QImage empty_picture(int scale)
{
    QImage image = blank_canvas(tile_size, tile_size, scale);
    QPainter painter(&image);
    prepare(painter);
    paint_tile(painter);
    return image;
}

// ---------------------------------------------------------------- balls

// The board's finish of each kind: charcoal and the joker get a rim light of their own, which is what
// makes a dark ball read as round; yellow and light blue are the pale colours.
ball_painting::Look board_look(int kind, const QRectF& box)
{
    const QColor base = ball_painting::colour(kind);
    ball_painting::Look look = ball_painting::plain_look(base, kind == 4 || kind == 5);
    if (kind == 6) {
        look.light = QColor(0x80, 0x84, 0x90);
        look.deep = QColor(0x0c, 0x0c, 0x10);
        look.rim_tint = QColor(0xa8, 0xb4, 0xcc);
        look.rim_alpha = 190;
    }
    if (kind == color_value::joker) {
        look.swirl = true;
        look.rim_tint = Qt::white;
    }
    look.rim_trim = 0.02;
    look.spot = std::max<qreal>(1.2, box.width() * 0.09);
    // A faint dark edge keeps the ball crisp against the tile at 40 px.
    look.edge = QPen(QColor(0, 0, 0, 90), 0.8);
    return look;
}

void paint_sphere(QPainter& painter, int kind, const QRectF& box)
{
    ball_painting::paint_ball(painter, board_look(kind, box), box);
}

// Contact shadow on the floor: shifted right and down, away from the light, fading as the ball lifts.
void paint_shadow(QPainter& painter, qreal centre_x, qreal ground, qreal width, qreal strength)
{
    const QRectF spot(centre_x - width * 0.45 + width * 0.08, ground - width * 0.13, width * 0.9, width * 0.26);
    ball_painting::paint_floor_shadow(painter, spot, int(150 * strength));
}

// Where a ball sits in its tile for one frame group.
struct Pose {
    qreal width;
    qreal height;
    qreal lift;       // how far the ball's bottom is above the floor
    qreal ground;     // floor line under the ball
    bool selected;
};

Pose pose_for(int group)
{
    if (group == 0) return {32, 32, 0, 36, false};
    if (group <= 5) {
        // Rest, rise, apex, falling stretch, landing squash: cycling 1..5 reads as a bounce.
        // Rise and fall differ in height and shape, so no two frames are the same picture.
        static const Pose bounce[] = {
            {30, 30, 0, 36.5, true}, {30, 30, 3.5, 36.5, true}, {29, 30.5, 5, 36.5, true},
            {29.5, 30.5, 2.5, 36.5, true}, {33, 26.5, 0, 36.5, true},
        };
        return bounce[group - 1];
    }
    // Growth: evenly stepped diameters 8..28, centred on the tile.
    const qreal d = 8 + 5 * (group - 6);
    return {d, d, 0, 20 + d / 2, false};
}

void paint_selection_ring(QPainter& painter, int kind)
{
    QColor ring = kind == 6 ? QColor(0xe0, 0xe8, 0xff) : (kind == 8 ? QColor(0xff, 0xf4, 0xc0) : ball_painting::colour(kind).lighter(160));
    const QPointF centre(20, 21);
    painter.setBrush(Qt::NoBrush);
    ring.setAlpha(60);
    painter.setPen(QPen(ring, 5));
    painter.drawEllipse(centre, 16.5, 16.5);
    ring.setAlpha(170);
    painter.setPen(QPen(ring, 1.6));
    painter.drawEllipse(centre, 16.5, 16.5);
    painter.setPen(Qt::NoPen);
}

// Each colour carries a mark of its own, so a player who cannot tell red from yellow, green
// from black or light blue from purple still can: a plus, a triangle, a square, a diamond, a
// ring, a cross and two bars. Light marks on the dark colours, dark ones on the pale.
QPainterPath mark_shape(int kind)
{
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);  // overlapping parts are one shape, not a hole
    switch (kind) {
    case 1:
        shape.addRect(QRectF(-1, -0.3, 2, 0.6));
        shape.addRect(QRectF(-0.3, -1, 0.6, 2));
        return shape.simplified();
    case 2: shape.addPolygon(QPolygonF{{0, -1}, {0.95, 0.75}, {-0.95, 0.75}, {0, -1}}); return shape;
    case 3: shape.addRect(QRectF(-0.75, -0.75, 1.5, 1.5)); return shape;
    case 4: shape.addPolygon(QPolygonF{{0, -1.05}, {0.8, 0}, {0, 1.05}, {-0.8, 0}, {0, -1.05}}); return shape;
    case 5:
        shape.setFillRule(Qt::OddEvenFill);  // the inner circle is the ring's hole
        shape.addEllipse(QPointF(0, 0), 0.95, 0.95);
        shape.addEllipse(QPointF(0, 0), 0.5, 0.5);
        return shape;
    case 6: {
        QPainterPath plus;
        plus.setFillRule(Qt::WindingFill);
        plus.addRect(QRectF(-1.1, -0.28, 2.2, 0.56));
        plus.addRect(QRectF(-0.28, -1.1, 0.56, 2.2));
        return QTransform().rotate(45).map(plus.simplified());
    }
    case 7:
        shape.addRect(QRectF(-0.95, -0.95, 0.55, 1.9));
        shape.addRect(QRectF(0.4, -0.95, 0.55, 1.9));
        return shape;
    default: return shape;
    }
}

void paint_mark(QPainter& painter, int kind, const QRectF& box)
{
    const QPainterPath shape = mark_shape(kind);
    if (shape.isEmpty()) return;
    const qreal size = 0.19 * std::min(box.width(), box.height());
    QTransform place;
    place.translate(box.center().x(), box.center().y() + 0.08 * box.height());
    place.scale(size, size);
    const bool pale = kind == 4 || kind == 5;
    painter.setBrush(pale ? QColor(0x20, 0x18, 0x10, 150) : QColor(0xff, 0xff, 0xff, 165));
    painter.drawPath(place.map(shape));
}

QImage ball_picture(int kind, int group, int scale)
{
    QImage image = blank_canvas(tile_size, tile_size, scale);
    QPainter painter(&image);
    prepare(painter);
    paint_tile(painter);
    const Pose pose = pose_for(group);
    if (pose.selected) paint_selection_ring(painter, kind);
    const qreal centre_x = 20;
    paint_shadow(painter, centre_x, pose.ground, pose.width * (1 - pose.lift / 16), 1 - pose.lift / 10);
    const QRectF box(centre_x - pose.width / 2, pose.ground - pose.lift - pose.height, pose.width, pose.height);
    paint_sphere(painter, kind, box);
    paint_mark(painter, kind, box);
    return image;
}

// ---------------------------------------------------------------- digits

constexpr int lcd_width = 30;
constexpr int lcd_height = 45;

// A segment is a hexagon between two points on its centre line; the pointed ends mitre into neighbours.
QPolygonF segment_shape(QPointF from, QPointF to, qreal thickness)
{
    const qreal h = thickness / 2;
    if (from.y() == to.y())
        return {{from.x(), from.y()}, {from.x() + h, from.y() - h}, {to.x() - h, to.y() - h},
                {to.x(), to.y()}, {to.x() - h, to.y() + h}, {from.x() + h, from.y() + h}};
    return {{from.x(), from.y()}, {from.x() + h, from.y() + h}, {to.x() + h, to.y() - h},
            {to.x(), to.y()}, {to.x() - h, to.y() - h}, {from.x() - h, from.y() + h}};
}

// Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
std::array<QPolygonF, 7> segment_shapes()
{
    const qreal t = 5, gap = 1.2;
    const qreal left = 6.5, right = 23.5, top = 6, middle = 22.5, bottom = 39;
    auto across = [&](qreal y) { return segment_shape({left + gap, y}, {right - gap, y}, t); };
    auto down = [&](qreal x, qreal y0, qreal y1) { return segment_shape({x, y0 + gap}, {x, y1 - gap}, t); };
    return {across(top), down(right, top, middle), down(right, middle, bottom), across(bottom),
            down(left, middle, bottom), down(left, top, middle), across(middle)};
}

bool segment_lit(int digit, int segment)
{
    static const char* const patterns[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg",
                                           "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    return std::string(patterns[digit]).find(char('a' + segment)) != std::string::npos;
}

// Lit segments are brighter along their centre line, which gives them a bevelled, raised look.
QBrush lit_brush(const QPolygonF& shape)
{
    const QRectF box = shape.boundingRect();
    const bool horizontal = box.width() > box.height();
    QLinearGradient bevel = horizontal ? QLinearGradient(0, box.top(), 0, box.bottom())
                                       : QLinearGradient(box.left(), 0, box.right(), 0);
    bevel.setColorAt(0.0, QColor(0xd0, 0x18, 0x08));
    bevel.setColorAt(0.4, QColor(0xff, 0x9a, 0x70));
    bevel.setColorAt(0.6, QColor(0xff, 0x40, 0x20));
    bevel.setColorAt(1.0, QColor(0xb0, 0x10, 0x04));
    return bevel;
}

QImage lcd_picture(int digit, int scale)
{
    const auto shapes = segment_shapes();
    QImage glow_layer = blank_canvas(lcd_width, lcd_height, scale);
    {
        QPainter glow(&glow_layer);
        prepare(glow);
        glow.setBrush(QColor(0xff, 0x30, 0x10));
        for (int s = 0; s < 7; ++s)
            if (segment_lit(digit, s)) glow.drawPolygon(shapes[s]);
    }
    glow_layer = blurred(glow_layer, 2, 2);

    QImage image = blank_canvas(lcd_width, lcd_height, scale);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient face(0, 0, 0, lcd_height);
    face.setColorAt(0, QColor(0x1a, 0x08, 0x07));
    face.setColorAt(1, QColor(0x0c, 0x03, 0x03));
    painter.fillRect(QRect(0, 0, lcd_width, lcd_height), face);
    for (int s = 0; s < 7; ++s) {
        if (segment_lit(digit, s)) continue;
        // Unlit segments barely show, so a digit reads by its lit ones alone ("0021", not "0024").
        painter.setBrush(QColor(0x24, 0x0a, 0x08));
        painter.drawPolygon(shapes[s]);
    }
    painter.setOpacity(0.8);
    painter.drawImage(0, 0, glow_layer);
    painter.setOpacity(1);
    for (int s = 0; s < 7; ++s) {
        if (!segment_lit(digit, s)) continue;
        painter.setBrush(lit_brush(shapes[s]));
        painter.drawPolygon(shapes[s]);
    }
    return image;
}

// ---------------------------------------------------------------- score table

// The initial table is entered as the game enters a result, from the lowest score up, so each
// new best takes the first line and renews the ranks below it.
TextLines score_table()
{
    static const int scores[] = {6, 15, 30, 60, 90, 120, 180, 240, 300};
    static const char* const names[] = {"Iris", "Hugo", "Greta", "Felix", "Elsie", "Dmitri", "Clara", "Basil", "Ada"};
    TextLines table;
    for (int i = 0; i < table_entries; ++i) {
        const int position = insertion_position(table, scores[i]);
        make_room(table, position);
        table.insert(position, build_score_line(position + 1, scores[i], QString::fromLatin1(names[i])));
    }
    return table;
}

// ---------------------------------------------------------------- window art

struct Placed {
    QPointF centre;
    qreal diameter;
    int kind;
};

// A fixed seed and integer arithmetic keep the scatter identical on every machine.
std::vector<Placed> scattered_balls(int count, unsigned seed, int width, int height)
{
    std::mt19937 random(seed);
    std::vector<Placed> balls;
    for (int i = 0; i < count; ++i) {
        const qreal x = int(random() % unsigned(width + 40)) - 20;
        const qreal y = int(random() % unsigned(height + 40)) - 20;
        const qreal d = 20 + int(random() % 50u);
        balls.push_back({{x, y}, d, 1 + i % 7});
    }
    return balls;
}

QImage paint_balls(const std::vector<Placed>& balls, int width, int height, int scale)
{
    QImage layer = blank_canvas(width, height, scale);
    QPainter painter(&layer);
    prepare(painter);
    for (const Placed& b : balls)
        paint_sphere(painter, b.kind, QRectF(b.centre.x() - b.diameter / 2, b.centre.y() - b.diameter / 2, b.diameter, b.diameter));
    return layer;
}

// A dark halo behind the letters lifts them off the busy background.
void paint_text_halo(QPainter& painter, const QPainterPath& text, QColor colour, int width, int height, int scale,
                     int radius)
{
    QImage halo = blank_canvas(width, height, scale);
    {
        QPainter p(&halo);
        prepare(p);
        p.setBrush(colour);
        p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(text);
    }
    painter.drawImage(0, 0, blurred(halo, radius, 3));
}

void paint_metal_text(QPainter& painter, const QPainterPath& text, const QGradientStops& metal)
{
    const QRectF box = text.boundingRect();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x06, 0x08, 0x0c), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(text);
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setStops(metal);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(text);
    // A sheen over the upper half and a bright top edge make the fill read as polished metal.
    painter.save();
    painter.setClipPath(text);
    QLinearGradient sheen(0, box.top(), 0, box.center().y());
    sheen.setColorAt(0, QColor(255, 255, 255, 150));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(sheen);
    painter.drawRect(QRectF(box.left(), box.top(), box.width(), box.height() / 2));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    painter.drawPath(text.translated(0.8, 1.0));
    painter.restore();
}

// The words of the game-over picture in each language the game speaks, one entry a line; they
// are the catalogues' "Game Over".
struct GameOverWords {
    const char* language;  // empty: English, the picture every other language falls back to
    std::vector<const char*> lines;
};

const GameOverWords game_over_words[] = {
    {"", {"Game Over"}},
    {"de", {"Spiel vorbei"}},
    {"es", {"Fin de", "la partida"}},
    {"fr", {"Partie", "terminée"}},
    {"it", {"Partita", "terminata"}},
    {"nl", {"Spel", "afgelopen"}},
    {"pl", {"Koniec gry"}},
    {"pt_BR", {"Fim de jogo"}},
};

// English is one line as wide as the picture allows; other words keep its letter size at most,
// and two lines share the height around the same centre.
QPainterPath game_over_text(const std::vector<const char*>& lines)
{
    const QPainterPath english = fitted_text("Game Over", 72, 296, QPointF(160, 100));
    if (lines.size() == 1 && QString::fromUtf8(lines[0]) == QLatin1String("Game Over")) return english;
    QPainterPath probe;
    probe.addText(0, 0, bold_font(72), QStringLiteral("Game Over"));
    const qreal largest = 296 / probe.boundingRect().width();
    const qreal line_height = english.boundingRect().height() * 1.2;
    QPainterPath text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QPainterPath line;
        line.addText(0, 0, bold_font(72), QString::fromUtf8(lines[i]));
        const QRectF box = line.boundingRect();
        const qreal scale = std::min(largest, 296 / box.width());
        const qreal centre_y = 100 + (qreal(i) - (qreal(lines.size()) - 1) / 2) * line_height;
        QTransform transform;
        transform.translate(160, centre_y);
        transform.scale(scale, scale);
        transform.translate(-box.center().x(), -box.center().y());
        text.addPath(transform.map(line));
    }
    return text;
}

QImage game_over_picture(const std::vector<const char*>& words, int scale)
{
    const int w = 320, h = 240;
    const QImage balls = paint_balls(scattered_balls(26, 7u, w, h), w, h, scale);
    QImage image = blank_canvas(w, h, scale, Qt::black);
    QPainter painter(&image);
    prepare(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawImage(0, 0, blurred(balls, 9, 3));
    painter.drawImage(0, 0, blurred(balls, 9, 3));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(0.75);
    painter.drawImage(0, 0, blurred(balls, 3, 3));
    painter.setOpacity(1);

    const QPainterPath text = game_over_text(words);
    paint_text_halo(painter, text, QColor(0, 0, 0, 220), w, h, scale, 5);
    const QGradientStops steel{{0.0, QColor(0xfa, 0xfc, 0xff)}, {0.30, QColor(0xc4, 0xcc, 0xd6)},
                               {0.50, QColor(0x6c, 0x74, 0x80)}, {0.54, QColor(0x48, 0x50, 0x5a)},
                               {0.80, QColor(0xa0, 0xaa, 0xb6)}, {1.0, QColor(0xe4, 0xea, 0xf0)}};
    paint_metal_text(painter, text, steel);
    return image;
}

QImage title_picture(int scale)
{
    const int w = 320, h = 240;
    QImage image = blank_canvas(w, h, scale);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x0a, 0x10, 0x2c));
    sky.setColorAt(1, QColor(0x26, 0x0c, 0x36));
    painter.fillRect(QRect(0, 0, w, h), sky);
    QRadialGradient bloom(QPointF(160, 95), 170);
    bloom.setColorAt(0, QColor(0x50, 0x60, 0xb0, 90));
    bloom.setColorAt(1, QColor(0x50, 0x60, 0xb0, 0));
    painter.fillRect(QRect(0, 0, w, h), bloom);

    // Eight balls in a gentle arc, the joker in the middle of the row.
    static const int kinds[] = {1, 4, 2, 8, 5, 3, 7, 6};
    std::vector<Placed> row;
    for (int i = 0; i < 8; ++i) {
        const qreal x = 34 + i * 36;
        const qreal dx = (x - 160) / 160;
        row.push_back({{x, 178 - 22 * (1 - dx * dx)}, 32, kinds[i]});
    }
    QImage balls = paint_balls(row, w, h, scale);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(0.6);
    painter.drawImage(0, 0, blurred(balls, 7, 3));
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const Placed& b : row)
        paint_shadow(painter, b.centre.x(), b.centre.y() + b.diameter / 2 + 3, b.diameter, 0.9);
    painter.drawImage(0, 0, balls);

    const QPainterPath text = fitted_text("Orbalo", 80, 250, QPointF(160, 78));
    paint_text_halo(painter, text, QColor(0xff, 0xb0, 0x30, 120), w, h, scale, 8);
    const QGradientStops gold{{0.0, QColor(0xff, 0xf8, 0xd0)}, {0.35, QColor(0xf6, 0xc8, 0x40)},
                              {0.52, QColor(0xa8, 0x68, 0x10)}, {0.56, QColor(0x8a, 0x52, 0x08)},
                              {0.85, QColor(0xe8, 0xb0, 0x30)}, {1.0, QColor(0xff, 0xe0, 0x80)}};
    paint_metal_text(painter, text, gold);
    return image;
}

// ---------------------------------------------------------------- output

// Qt's naming for a picture drawn at `scale` pixels per unit, which its own loaders also follow.
QString scaled_name(const std::string& name, int scale)
{
    const QString file = QString::fromStdString(name);
    if (scale == 1) return file;
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@%1x").arg(scale) + file.mid(dot);
}

bool write_pictures(const QDir& out, int scale)
{
    const auto name = [scale](const std::string& file) { return scaled_name(file, scale); };
    bool ok = save_bmp(empty_picture(scale), out.filePath(name("empty.bmp")));
    for (int kind = 1; kind <= color_value::kinds; ++kind)
        for (int group = 0; group < color_value::groups; ++group)
            ok &= save_bmp(ball_picture(kind, group, scale), out.filePath(name(color_value::ball_file(kind, group))));
    for (int digit = 0; digit < 10; ++digit)
        ok &= save_bmp(lcd_picture(digit, scale), out.filePath(name("lcd" + std::to_string(digit) + ".bmp")));
    ok &= out.mkpath("forms");
    for (const GameOverWords& words : game_over_words) {
        const std::string language = words.language;
        const std::string file = language.empty() ? "forms/game_over.png" : "forms/game_over_" + language + ".png";
        ok &= save_png(game_over_picture(words.lines, scale), out.filePath(name(file)));
    }
    ok &= save_png(title_picture(scale), out.filePath(name("forms/title.png")));
    return ok;
}

bool write_all(const QDir& out)
{
    bool ok = true;
    for (const int scale : shipped_scales) ok &= write_pictures(out, scale);
    try {
        score_table().save_to_file(out.filePath("back0001.bmp"));
    } catch (const LibraryError& error) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error.message()));
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR\n");
        return 2;
    }
    // Text outlines need a font database, hence an application; a build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "artgen: cannot create %s\n", argv[1]);
        return 1;
    }
    if (!write_all(out)) {
        std::fprintf(stderr, "artgen: could not write every file into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
