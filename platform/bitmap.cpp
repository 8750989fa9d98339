// Reading a bitmap file by its bare name from the current directory.
#include "platform/bitmap.h"

#include "table/library_error.h"
#include "table/regular_file.h"

#include <QtEndian>

namespace {

// Far above anything the game ships, far below what could exhaust memory: a header
// that claims more is refused before any pixel buffer is allocated.
constexpr qint64 largest_file = 16 * 1024 * 1024;
constexpr qint32 largest_side = 4096;

// The fields of a bitmap's two headers that decide whether and how it is read. The old
// 12-byte header holds 16-bit sizes and no compression.
struct BitmapHeader {
    quint32 pixel_offset = 0;
    quint32 header_size = 0;
    qint64 width = 0;
    qint64 height = 0;
    quint16 planes = 0;
    quint16 bits = 0;
    quint32 compression = 0;
};

bool read_header(const QByteArray& data, BitmapHeader& header)
{
    if (data.size() < 26 || data[0] != 'B' || data[1] != 'M') return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    header.pixel_offset = qFromLittleEndian<quint32>(bytes + 10);
    header.header_size = qFromLittleEndian<quint32>(bytes + 14);
    if (header.header_size == 12) {
        header.width = qFromLittleEndian<quint16>(bytes + 18);
        header.height = qFromLittleEndian<quint16>(bytes + 20);
        header.planes = qFromLittleEndian<quint16>(bytes + 22);
        header.bits = qFromLittleEndian<quint16>(bytes + 24);
        return true;
    }
    if (data.size() < 34) return false;
    header.width = qFromLittleEndian<qint32>(bytes + 18);
    header.height = qFromLittleEndian<qint32>(bytes + 22);
    header.planes = qFromLittleEndian<quint16>(bytes + 26);
    header.bits = qFromLittleEndian<quint16>(bytes + 28);
    header.compression = qFromLittleEndian<quint32>(bytes + 30);
    return true;
}

constexpr quint32 uncompressed = 0;
constexpr quint32 bit_fields = 3;

qint64 row_bytes(const BitmapHeader& header) { return (header.width * header.bits + 31) / 32 * 4; }

bool plausible(const BitmapHeader& header, qint64 file_size)
{
    const qint64 height = header.height < 0 ? -header.height : header.height;
    if (header.width <= 0 || height <= 0 || header.width > largest_side || height > largest_side) return false;
    // Uncompressed rows that the file does not hold would be shown as whatever memory held.
    if (header.compression != uncompressed && header.compression != bit_fields) return true;
    return header.pixel_offset + row_bytes(header) * height <= file_size;
}

// The game's own pictures are uncompressed 24-bit bitmaps with the plain 40-byte header, stored
// bottom-up. For them the pixels are copied straight into an image, as Qt's reader would copy them;
// setting that reader up costs more than the decoding itself, and a cell change reads one picture.
// Any other variant is left to Qt's reader, so what is accepted and what is shown stay Qt's; a
// file whose rows are not all there has already been refused by the header check.
bool decode_plain_bitmap(const QByteArray& data, const BitmapHeader& header, QImage& image)
{
    constexpr qint64 headers_size = 14 + 40;
    if (header.header_size != 40 || header.planes != 1 || header.bits != 24 || header.compression != uncompressed)
        return false;
    if (header.height <= 0 || data.size() < headers_size) return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    // Qt's reader moves forward to the offset the header names, but never back into the headers.
    const qint64 offset = static_cast<qint32>(header.pixel_offset);
    const qint64 first_row = offset > headers_size ? offset : headers_size;
    const qint64 stride = row_bytes(header);
    const auto width = static_cast<int>(header.width);
    const auto height = static_cast<int>(header.height);
    if (first_row + stride * height > data.size()) return false;

    QImage decoded(width, height, QImage::Format_RGB32);
    if (decoded.isNull()) return false;
    uchar* const target_bits = decoded.bits();
    const qsizetype target_stride = decoded.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const uchar* source = bytes + first_row + stride * (height - 1 - y);
        auto* target = reinterpret_cast<QRgb*>(target_bits + target_stride * y);
        for (int x = 0; x < width; ++x, source += 3) target[x] = qRgb(source[2], source[1], source[0]);
    }
    decoded.setDotsPerMeterX(qFromLittleEndian<qint32>(bytes + 38));
    decoded.setDotsPerMeterY(qFromLittleEndian<qint32>(bytes + 42));
    image = std::move(decoded);
    return true;
}

}  // namespace

QImage read_bitmap(const QString& file_name)
{
    const FileBytes file = read_regular_file(file_name, largest_file);
    if (file.failure == FileBytes::Failure::cannot_open) throw FileOpenError(file_name);
    if (!file.ok()) throw InvalidBitmapError();
    const QByteArray& data = file.bytes;
    BitmapHeader header;
    if (!read_header(data, header) || !plausible(header, data.size())) throw InvalidBitmapError();
    QImage image;
    if (decode_plain_bitmap(data, header, image)) return image;
    if (!image.loadFromData(data, "BMP") || image.isNull()) throw InvalidBitmapError();
    return image;
}
