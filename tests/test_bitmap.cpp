// Reading a picture file: the game's own pictures, and plain bitmaps laid out otherwise, decode exactly
// as Qt's own reader decodes them; every other picture shows as Qt decodes it, made opaque, with
// every pixel set whatever the heap held, or is refused.
#include "platform/bitmap.h"
#include "engine/tmyimage.h"
#include "table/library_error.h"
#include "fixtures/game_fixture.h"
#include "fixtures/working_directory.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QtEndian>
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// What a plain 24-bit bitmap may vary that the fast path must follow as Qt's reader does.
struct PlainBitmap {
    const char* name;
    int width;                // a width of 1, 2 or 3 pads every row
    int height;
    int gap;                  // bytes between the headers and the pixels, named by the offset
    qint32 dots_per_metre_x;
    qint32 dots_per_metre_y;
};

void put16(QByteArray& bytes, int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); }
void put32(QByteArray& bytes, int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); }

// An uncompressed bottom-up 24-bit bitmap with the 40-byte header, every pixel its own colour
// and every padding and gap byte set, so that a byte read from the wrong place shows.
QByteArray plain_bitmap(const PlainBitmap& b)
{
    const int stride = (b.width * 3 + 3) / 4 * 4;
    const int offset = 14 + 40 + b.gap;
    QByteArray bytes(offset + stride * b.height, '\xA5');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, quint32(bytes.size()));
    put32(bytes, 6, 0);
    put32(bytes, 10, quint32(offset));
    put32(bytes, 14, 40);
    put32(bytes, 18, quint32(b.width));
    put32(bytes, 22, quint32(b.height));
    put16(bytes, 26, 1);
    put16(bytes, 28, 24);
    put32(bytes, 30, 0);
    put32(bytes, 34, quint32(stride * b.height));
    put32(bytes, 38, quint32(b.dots_per_metre_x));
    put32(bytes, 42, quint32(b.dots_per_metre_y));
    put32(bytes, 46, 0);
    put32(bytes, 50, 0);
    for (int row = 0; row < b.height; ++row) {
        for (int x = 0; x < b.width; ++x) {
            char* pixel = bytes.data() + offset + row * stride + x * 3;
            pixel[0] = char(10 + 40 * x);    // blue
            pixel[1] = char(20 + 50 * row);  // green
            pixel[2] = char(200 - 30 * x - 20 * row);  // red
        }
    }
    return bytes;
}

// Empty when both show the same pixels, else the first pixel where they differ.
std::string first_difference(const QImage& ours, const QImage& qts)
{
    if (ours.size() != qts.size())
        return "size " + std::to_string(ours.width()) + " x " + std::to_string(ours.height()) + ", Qt's " +
               std::to_string(qts.width()) + " x " + std::to_string(qts.height());
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if (ours.pixel(x, y) != qts.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                       QColor(ours.pixel(x, y)).name().toStdString() + ", Qt's " +
                       QColor(qts.pixel(x, y)).name().toStdString();
    return {};
}

TEST(Bitmap, plainBitmapsLaidOutOtherwiseReadAsQtsReaderReadsThem)
{
    // The fast path copies pixels itself, so it must start where the offset says, step over
    // each row's padding and keep the resolution, as Qt's reader does.
    const PlainBitmap variants[] = {
        {"fourWideNoPadding", 4, 3, 0, 0, 0},
        {"threeWidePaddedRows", 3, 2, 0, 0, 0},
        {"oneWidePaddedRows", 1, 4, 0, 0, 0},
        {"pixelsPastTheHeaders", 4, 2, 6, 0, 0},
        {"paddedRowsPastTheHeaders", 3, 3, 10, 0, 0},
        {"resolutionSet", 4, 2, 0, 2835, 3780},
        {"everythingAtOnce", 5, 3, 7, 3780, 2835},
    };
    WorkingDirectory dir;
    for (const PlainBitmap& b : variants) {
        SCOPED_TRACE(b.name);
        const QString name = QStringLiteral("%1.bmp").arg(QLatin1String(b.name));
        dir.write(name, plain_bitmap(b));
        const QImage qts(name, "BMP");
        ASSERT_FALSE(qts.isNull());
        const QImage ours = read_bitmap(name);
        EXPECT_EQ(first_difference(ours, qts), "");
        EXPECT_EQ(ours.dotsPerMeterX(), qts.dotsPerMeterX());
        EXPECT_EQ(ours.dotsPerMeterY(), qts.dotsPerMeterY());
    }
}

TEST(Bitmap, everyShippedPictureReadsPixelForPixelAsQtsReaderReadsIt)
{
    WorkingDirectory dir;
    const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files);
    int compared = 0;
    for (const QString& name : pictures) {
        if (name == QLatin1String("back0001.bmp")) continue;
        SCOPED_TRACE(name.toStdString());
        const QImage ours = read_bitmap(name);
        const QImage qts(name, "BMP");
        ASSERT_FALSE(qts.isNull());
        EXPECT_EQ(first_difference(ours, qts), "");
        ++compared;
    }
    // Each of the 99 pictures at 1x and at 2x.
    EXPECT_EQ(compared, 2 * 99);
}

// A bitmap file of any layout, written field by field.
struct BitmapFile {
    quint32 header_size = 40;
    qint32 width = 40;
    qint32 height = 40;
    quint16 bits = 24;
    quint32 compression = 0;
    std::vector<QRgb> palette;            // written after the header
    std::optional<quint32> colours_named;  // the header's count of colours; unset: the palette's size
    std::vector<quint32> masks;           // red, green, blue (and alpha): after a 40-byte header, else in it
    std::optional<qint32> offset;         // unset: where the pixels follow the palette or the masks
    QByteArray pixels;
};

QByteArray file_bytes(const BitmapFile& b)
{
    const bool masks_after_header = b.header_size == 40;
    const int before_pixels = 14 + int(b.header_size) + 4 * int(b.palette.size()) +
                              (masks_after_header ? 4 * int(b.masks.size()) : 0);
    QByteArray bytes(before_pixels, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, quint32(before_pixels + b.pixels.size()));
    put32(bytes, 10, quint32(b.offset.value_or(before_pixels)));
    put32(bytes, 14, b.header_size);
    put32(bytes, 18, quint32(b.width));
    put32(bytes, 22, quint32(b.height));
    put16(bytes, 26, 1);
    put16(bytes, 28, b.bits);
    put32(bytes, 30, b.compression);
    put32(bytes, 34, quint32(b.pixels.size()));
    put32(bytes, 46, b.colours_named.value_or(quint32(b.palette.size())));
    // After a 40-byte header the masks follow it; a larger header holds them at the same place.
    for (std::size_t i = 0; i < b.masks.size(); ++i) put32(bytes, 54 + 4 * int(i), b.masks[i]);
    const int palette_at = 14 + int(b.header_size) + (masks_after_header ? 4 * int(b.masks.size()) : 0);
    for (std::size_t i = 0; i < b.palette.size(); ++i) put32(bytes, palette_at + 4 * int(i), b.palette[i] & 0xffffff);
    return bytes + b.pixels;
}

// Rows of `bytes_per_pixel` bytes each, bottom-up and padded, from the pixel that `pixel` gives.
QByteArray rows(int width, int height, int bytes_per_pixel, const std::function<quint32(int, int)>& pixel)
{
    const int stride = (width * bytes_per_pixel + 3) / 4 * 4;
    QByteArray bytes(stride * height, '\x5a');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int i = 0; i < bytes_per_pixel; ++i)
                bytes[(height - 1 - y) * stride + x * bytes_per_pixel + i] = char(pixel(x, y) >> (8 * i));
    return bytes;
}

std::vector<QRgb> grey_palette(int colours)
{
    std::vector<QRgb> palette;
    for (int i = 0; i < colours; ++i) palette.push_back(qRgb(i, 255 - i, (i * 7) % 256));
    return palette;
}

const QRgb first_colour = qRgb(20, 120, 220);
const QRgb second_colour = qRgb(230, 40, 10);

// A 40 × 40 picture in the two colours: the second where `second` says, the first elsewhere.
QImage two_colour_picture(const std::function<bool(int, int)>& second)
{
    QImage image(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) image.setPixel(x, y, second(x, y) ? second_colour : first_colour);
    return image;
}

// Run-length pictures that do not set every pixel: a run of the second colour along the bottom
// row, then a delta escape that jumps 5 right and 10 up, a run of 8 there, and the end of the
// picture. What they leave out shows the first colour of the palette.
QByteArray run_length_picture(quint16 bits, const QByteArray& runs)
{
    BitmapFile b;
    b.bits = bits;
    b.compression = bits == 8 ? 1 : 2;
    b.palette = {first_colour, second_colour};
    b.pixels = runs;
    return file_bytes(b);
}

bool bottom_row_and_the_run_after_the_jump(int x, int y)
{
    return y == 39 || (y == 39 - 10 && x >= 5 && x < 5 + 8);
}

// Heap memory handed out while a fill is on holds `byte` in every position, as memory left by
// other work would; under AddressSanitizer through its allocation hook, else through glibc's
// perturbation of every allocation.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
std::atomic<int> heap_fill{-1};
void fill_new_block(const volatile void* block, std::size_t size)
{
    if (heap_fill >= 0) std::memset(const_cast<void*>(block), heap_fill, size);
}
void on_free(const volatile void*) {}

template <typename F>
auto with_heap_filled(unsigned char byte, F f)
{
    static const int installed = __sanitizer_install_malloc_and_free_hooks(fill_new_block, on_free);
    (void)installed;
    heap_fill = byte;
    struct Off {
        ~Off() { heap_fill = -1; }
    } off;
    return f();
}
#else
template <typename F>
auto with_heap_filled(unsigned char byte, F f)
{
    // glibc fills a new block with the complement of its perturbation byte (0 turns it off).
    mallopt(M_PERTURB, byte ^ 0xff);
    struct Off {
        ~Off() { mallopt(M_PERTURB, 0); }
    } off;
    return f();
}
#endif

enum class Shown { asQtDecodesIt, asDrawn, refused };

struct OddPicture {
    const char* name;
    std::function<QByteArray()> file;
    Shown shown;
    std::function<QImage()> drawn;  // for Shown::asDrawn
};

void PrintTo(const OddPicture& p, std::ostream* out) { *out << p.name; }

QByteArray raw_bits(const QImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

const OddPicture odd_pictures[] = {
    {"eightBitsWithAFullPalette",
     [] {
         BitmapFile b;
         b.bits = 8;
         b.palette = grey_palette(256);
         b.pixels = rows(40, 40, 1, [](int x, int y) { return quint32(x * 6 + y); });
         return file_bytes(b);
     },
     Shown::asQtDecodesIt, {}},
    // Qt keeps the two colours and the indices: painted as they are, the painter would read
    // past the colour table.
    {"eightBitsNamingTwoColoursWithIndicesUpTo255",
     [] {
         BitmapFile b;
         b.bits = 8;
         b.palette = {first_colour, second_colour};
         b.pixels = rows(40, 40, 1, [](int x, int y) { return quint32(x * 40 + y) % 256; });
         return file_bytes(b);
     },
     Shown::asDrawn,
     [] {
         QImage image(40, 40, QImage::Format_RGB32);
         for (int y = 0; y < 40; ++y)
             for (int x = 0; x < 40; ++x) {
                 const int index = (x * 40 + y) % 256;
                 image.setPixel(x, y, index == 0 ? first_colour : index == 1 ? second_colour : qRgb(0, 0, 0));
             }
         return image;
     }},
    {"thirtyTwoBitsWithoutAlpha",
     [] {
         BitmapFile b;
         b.bits = 32;
         b.pixels = rows(40, 40, 4, [](int x, int y) { return 0x7f000000u | quint32(qRgb(x * 6, y * 6, 100)); });
         return file_bytes(b);
     },
     Shown::asQtDecodesIt, {}},
    // What image editors write with an alpha channel: shown opaque, its colours as they are.
    {"thirtyTwoBitsSemiTransparent",
     [] {
         BitmapFile b;
         b.header_size = 108;
         b.bits = 32;
         b.compression = 3;
         b.masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
         b.pixels = rows(40, 40, 4, [](int x, int y) { return quint32(qRgba(x * 6, y * 6, 100, x % 2 ? 128 : 0)); });
         return file_bytes(b);
     },
     Shown::asDrawn,
     [] {
         QImage image(40, 40, QImage::Format_RGB32);
         for (int y = 0; y < 40; ++y)
             for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(x * 6, y * 6, 100));
         return image;
     }},
    {"sixteenBits",
     [] {
         BitmapFile b;
         b.bits = 16;
         b.pixels = rows(40, 40, 2, [](int x, int y) { return quint32((x % 32) << 10 | (y % 32) << 5 | 17); });
         return file_bytes(b);
     },
     Shown::asQtDecodesIt, {}},
    // Stored top row first, which the fast path leaves to Qt's reader.
    {"smallTopDown",
     [] {
         BitmapFile b;
         b.width = 3;
         b.height = -2;
         b.pixels = QByteArray("\x10\x20\x30\x40\x50\x60\x70\x80\x90\0\0\0"
                               "\xa0\xb0\xc0\xd0\xe0\xf0\x01\x02\x03\0\0\0", 24);
         return file_bytes(b);
     },
     Shown::asDrawn,
     [] {
         QImage image(3, 2, QImage::Format_RGB32);
         image.setPixel(0, 0, qRgb(0x30, 0x20, 0x10));
         image.setPixel(1, 0, qRgb(0x60, 0x50, 0x40));
         image.setPixel(2, 0, qRgb(0x90, 0x80, 0x70));
         image.setPixel(0, 1, qRgb(0xc0, 0xb0, 0xa0));
         image.setPixel(1, 1, qRgb(0xf0, 0xe0, 0xd0));
         image.setPixel(2, 1, qRgb(0x03, 0x02, 0x01));
         return image;
     }},
    {"runLength8WithADeltaEscape",
     [] { return run_length_picture(8, QByteArray("\x28\x01\x00\x00\x00\x02\x05\x09\x08\x01\x00\x01", 12)); },
     Shown::asDrawn, [] { return two_colour_picture(bottom_row_and_the_run_after_the_jump); }},
    {"runLength4WithADeltaEscape",
     [] { return run_length_picture(4, QByteArray("\x28\x11\x00\x00\x00\x02\x05\x09\x08\x11\x00\x01", 12)); },
     Shown::asDrawn, [] { return two_colour_picture(bottom_row_and_the_run_after_the_jump); }},
    // No end-of-line or end-of-picture escape: the data stops after the bottom row.
    {"runLength8EndingEarly", [] { return run_length_picture(8, QByteArray("\x28\x01", 2)); }, Shown::asDrawn,
     [] { return two_colour_picture([](int, int y) { return y == 39; }); }},
    // The reader starts after the colour table whatever the offset says, so the rows that the
    // file's size allows for from that offset are not all there.
    {"offsetInsideTheHeadersAndRowsShort",
     [] {
         BitmapFile b;
         b.bits = 8;
         b.palette = grey_palette(256);
         b.offset = 20;
         b.pixels = rows(40, 40, 1, [](int x, int) { return quint32(x); });
         return file_bytes(b).left(14 + 40 + 4 * 256 + b.pixels.size() / 2);
     },
     Shown::refused, {}},
    {"offsetInsideTheHeadersWithEveryRow",
     [] {
         BitmapFile b;
         b.bits = 8;
         b.palette = grey_palette(256);
         b.offset = 20;
         b.pixels = rows(40, 40, 1, [](int x, int y) { return quint32(x + y); });
         return file_bytes(b);
     },
     Shown::asQtDecodesIt, {}},
    {"largerHeaderWithAnOffsetInsideItAndRowsShort",
     [] {
         BitmapFile b;
         b.header_size = 108;
         b.offset = 54;
         b.pixels = rows(40, 40, 3, [](int x, int y) { return quint32(qRgb(x, y, 7)); });
         return file_bytes(b).left(54 + b.pixels.size());
     },
     Shown::refused, {}},
};

class OddPictures : public ::testing::TestWithParam<OddPicture> {};

TEST_P(OddPictures, showAsQtDecodesThemMadeOpaqueWithEveryPixelSetOrAreRefused)
{
    const OddPicture& p = GetParam();
    WorkingDirectory dir;
    const QString name = QStringLiteral("odd.bmp");
    const QByteArray bytes = p.file();
    dir.write(name, bytes);
    if (p.shown == Shown::refused) {
        EXPECT_THROW(read_bitmap(name), InvalidBitmapError);
        return;
    }
    // Read twice, with the heap holding other bytes each time: a pixel that the reading left
    // unset would show the heap.
    const QImage read_once = with_heap_filled(0x55, [&] { return read_bitmap(name); });
    const QImage read_again = with_heap_filled(0xaa, [&] { return read_bitmap(name); });
    EXPECT_EQ(read_once.format(), QImage::Format_RGB32);
    EXPECT_TRUE(raw_bits(read_once) == raw_bits(read_again)) << "the pixels depend on the heap";
    const QImage expected = p.shown == Shown::asDrawn
                                ? p.drawn()
                                : QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(first_difference(read_once, expected), "");
}

INSTANTIATE_TEST_SUITE_P(Variants, OddPictures, ::testing::ValuesIn(odd_pictures),
                         [](const ::testing::TestParamInfo<OddPicture>& info) { return std::string(info.param.name); });

// What the window shows of a control, read back from the screen as the player sees it.
QImage on_screen(QWidget* control)
{
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), control->width(), control->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

using PicturesOnTheBoard = GameFixture;

TEST_F(PicturesOnTheBoard, aBallWalkingOverSemiTransparentEmptyCellsLeavesNoTrail)
{
    // Every picture with an alpha channel, as an image editor saves it: each cell the ball
    // crossed shows the empty cell again, not the ball showing through it.
    QImage empty = QImage(QStringLiteral("empty.bmp")).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x) {
            const QRgb pixel = empty.pixel(x, y);
            empty.setPixel(x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 96));
        }
    BitmapFile b;
    b.header_size = 108;
    b.width = empty.width();
    b.height = empty.height();
    b.bits = 32;
    b.compression = 3;
    b.masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
    b.pixels = rows(b.width, b.height, 4, [&](int x, int y) { return quint32(empty.pixel(x, y)); });
    dir.write(QStringLiteral("empty.bmp"), file_bytes(b));
    const QImage empty_shown = empty.convertToFormat(QImage::Format_RGB32);

    board("r......../........./........./........./....g..../........./........./........./.........");
    QApplication::processEvents();
    click(0);
    click(4);
    while (game().moving) {
        game().move_step();
        QApplication::processEvents();
    }
    // A new ball may have appeared on a crossed cell: it shows its own picture.
    for (int crossed : {0, 1, 2, 3}) {
        SCOPED_TRACE(crossed);
        const QImage expected =
            value(crossed) == 0 ? empty_shown : cells[crossed]->picture().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(first_difference(on_screen(cells[crossed]), expected), "");
    }
}

}  // namespace

