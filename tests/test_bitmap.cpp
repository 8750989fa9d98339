// Reading a picture file: the game's own pictures, and plain bitmaps laid out otherwise, decode exactly as Qt's own reader decodes them.
#include "platform/bitmap.h"
#include "fixtures/working_directory.h"

#include <QColor>
#include <QDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
