// Reading a bitmap file by its bare name from the current directory.
#include "platform/bitmap.h"

#include "table/library_error.h"
#include "table/regular_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace {

// Far above anything the game ships, far below what could exhaust memory: a header
// that claims more is refused before any pixel buffer is allocated.
constexpr qint64 largest_file = 16 * 1024 * 1024;
constexpr qint32 largest_side = 4096;

// The fields of a bitmap's two headers that decide whether and how it is read. The old
// 12-byte header holds 16-bit sizes and no compression.
struct BitmapHeader {
    qint32 pixel_offset = 0;  // signed, as the reader takes it
    quint32 header_size = 0;
    qint64 width = 0;
    qint64 height = 0;
    quint16 planes = 0;
    quint16 bits = 0;
    quint32 compression = 0;
    quint32 colours_used = 0;
};

bool read_header(const QByteArray& data, BitmapHeader& header)
{
    if (data.size() < 26 || data[0] != 'B' || data[1] != 'M') return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    header.pixel_offset = qFromLittleEndian<qint32>(bytes + 10);
    header.header_size = qFromLittleEndian<quint32>(bytes + 14);
    if (header.header_size == 12) {
        header.width = qFromLittleEndian<quint16>(bytes + 18);
        header.height = qFromLittleEndian<quint16>(bytes + 20);
        header.planes = qFromLittleEndian<quint16>(bytes + 22);
        header.bits = qFromLittleEndian<quint16>(bytes + 24);
        return true;
    }
    if (data.size() < 50) return false;
    header.width = qFromLittleEndian<qint32>(bytes + 18);
    header.height = qFromLittleEndian<qint32>(bytes + 22);
    header.planes = qFromLittleEndian<quint16>(bytes + 26);
    header.bits = qFromLittleEndian<quint16>(bytes + 28);
    header.compression = qFromLittleEndian<quint32>(bytes + 30);
    header.colours_used = qFromLittleEndian<quint32>(bytes + 46);
    return true;
}

constexpr quint32 uncompressed = 0;
constexpr quint32 bit_fields = 3;
constexpr qint64 file_header_size = 14;

qint64 row_bytes(const BitmapHeader& header) { return (header.width * header.bits + 31) / 32 * 4; }

// Where the reader finds the first row: after the headers, the colour table and the colour
// masks, or further on where the offset says so; an offset pointing back into them is not followed.
qint64 first_row(const BitmapHeader& header)
{
    qint64 end = file_header_size + header.header_size;
    if (header.bits <= 8) {
        const qint64 colours = header.colours_used != 0 ? header.colours_used : qint64(1) << header.bits;
        end += colours * (header.header_size == 12 ? 3 : 4);
    } else if (header.compression == bit_fields && header.header_size < 108) {
        end += 3 * 4;
    }
    return qMax<qint64>(end, header.pixel_offset);
}

bool plausible(const BitmapHeader& header, qint64 file_size)
{
    const qint64 height = header.height < 0 ? -header.height : header.height;
    if (header.width <= 0 || height <= 0 || header.width > largest_side || height > largest_side) return false;
    if (header.bits <= 8 && header.colours_used > 256) return false;
    // Uncompressed rows that the file does not hold would only ever show what the image was filled with.
    if (header.compression != uncompressed && header.compression != bit_fields) return true;
    return first_row(header) + row_bytes(header) * height <= file_size;
}

// The game's own pictures are uncompressed 24-bit bitmaps with the plain 40-byte header, stored
// bottom-up. For them the pixels are copied straight into an image, as Qt's reader would copy them;
// setting that reader up costs more than the decoding itself, and a cell change reads one picture.
// Any other variant is left to Qt's reader, so what is accepted and what is shown stay Qt's; a
// file whose rows are not all there has already been refused by the header check.
bool decode_plain(const QByteArray& data, const BitmapHeader& header, QImage& image)
{
    constexpr qint64 headers_size = 14 + 40;
    if (header.header_size != 40 || header.planes != 1 || header.bits != 24 || header.compression != uncompressed)
        return false;
    if (header.height <= 0 || data.size() < headers_size) return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint64 start = first_row(header);
    const qint64 stride = row_bytes(header);
    const auto width = static_cast<int>(header.width);
    const auto height = static_cast<int>(header.height);
    if (start + stride * height > data.size()) return false;

    QImage decoded(width, height, QImage::Format_RGB32);
    if (decoded.isNull()) return false;
    uchar* const target_bits = decoded.bits();
    const qsizetype target_stride = decoded.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const uchar* source = bytes + start + stride * (height - 1 - y);
        auto* target = reinterpret_cast<QRgb*>(target_bits + target_stride * y);
        for (int x = 0; x < width; ++x, source += 3) target[x] = qRgb(source[2], source[1], source[0]);
    }
    decoded.setDotsPerMeterX(qFromLittleEndian<qint32>(bytes + 38));
    decoded.setDotsPerMeterY(qFromLittleEndian<qint32>(bytes + 42));
    image = std::move(decoded);
    return true;
}

// Qt's reader on the bytes of a file: it reads the header once, so every use takes a new one.
class QtReader {
public:
    explicit QtReader(const QByteArray& data) : reader_(&buffer_, "BMP")
    {
        buffer_.setData(data);
        buffer_.open(QIODevice::ReadOnly);
    }
    QImageReader* operator->() { return &reader_; }

private:
    QBuffer buffer_;
    QImageReader reader_;
};

// An image of the size and format that Qt's reader makes, every pixel set: to the first colour of
// the palette, or to opaque black.
QImage filled_image(QSize size, QImage::Format format)
{
    QImage image(size, format);
    if (!image.isNull()) image.fill(image.depth() == 32 ? qRgb(0, 0, 0) : 0u);
    return image;
}

// Qt's reader writes only the pixels that a file describes: those an RLE picture skips with a
// delta escape or never reaches, and the rows after a picture's data ends early, keep whatever
// the memory held, different at every read. It decodes into the image it is handed when that has
// the size and format it wants, so it is handed one with every pixel set. The format it announces
// beforehand is not always the one it makes (a 32-bit picture with an alpha mask): then the
// picture is read again into a filled image of the format it made. A picture that Qt will not
// decode into a filled image is refused.
QImage decode_filled_by_qt(const QByteArray& data)
{
    QtReader announcing(data);
    // A picture stored top row first announces its height as the header holds it, negative.
    QSize size = announcing->size();
    size.setHeight(qAbs(size.height()));
    QImage::Format format = announcing->imageFormat();
    for (int attempt = 0; attempt < 2; ++attempt) {
        QImage image = filled_image(size, format);
        if (image.isNull() || !QtReader(data)->read(&image)) return {};
        if (image.size() == size && image.format() == format) return image;
        size = image.size();
        format = image.format();
    }
    return {};
}

}  // namespace

QImage decode_plain_bitmap(const QByteArray& data)
{
    BitmapHeader header;
    QImage image;
    if (read_header(data, header) && plausible(header, data.size())) decode_plain(data, header, image);
    return image;
}

QImage decode_with_qt(const QByteArray& data)
{
    // Shown opaque, as the fast path's pictures are: a cell paints over what it showed before, so
    // a picture with an alpha channel would leave the old one showing through. The conversion also
    // shows a palette index beyond the picture's colour table as black.
    return decode_filled_by_qt(data).convertToFormat(QImage::Format_RGB32);
}

QImage decode_bitmap(const QByteArray& data)
{
    BitmapHeader header;
    if (!read_header(data, header) || !plausible(header, data.size())) return {};
    QImage image;
    if (decode_plain(data, header, image)) return image;
    return decode_with_qt(data);
}

QImage read_bitmap(const QString& file_name)
{
    const FileResult file = read_regular_file(file_name, largest_file);
    if (file.failure == FileResult::Failure::cannot_open || file.failure == FileResult::Failure::not_regular)
        throw FileOpenError(file_name);
    if (!file.ok()) throw InvalidBitmapError();
    QImage image = decode_bitmap(file.bytes);
    if (image.isNull()) throw InvalidBitmapError();
    return image;
}
