// Reading a bitmap file by its bare name from the current directory.
#include "platform/bitmap.h"

#include "platform/library_error.h"

#include <QFile>
#include <QtEndian>

namespace {

// Far above anything the game ships, far below what could exhaust memory: a header
// that claims more is refused before any pixel buffer is allocated.
constexpr qint64 largest_file = 16 * 1024 * 1024;
constexpr qint32 largest_side = 4096;

bool plausible_header(const QByteArray& data)
{
    if (data.size() < 26 || data[0] != 'B' || data[1] != 'M') return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint32 header_size = qFromLittleEndian<quint32>(bytes + 14);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bits = 0;
    quint32 compression = 0;
    if (header_size == 12) {
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
        bits = qFromLittleEndian<quint16>(bytes + 24);
    } else {
        if (data.size() < 34) return false;
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qFromLittleEndian<qint32>(bytes + 22);
        bits = qFromLittleEndian<quint16>(bytes + 28);
        compression = qFromLittleEndian<quint32>(bytes + 30);
    }
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || width > largest_side || height > largest_side) return false;
    // Uncompressed rows that the file does not hold would be shown as whatever memory held.
    constexpr quint32 uncompressed = 0;
    constexpr quint32 bit_fields = 3;
    if (compression != uncompressed && compression != bit_fields) return true;
    const qint64 row_bytes = (width * bits + 31) / 32 * 4;
    return qFromLittleEndian<quint32>(bytes + 10) + row_bytes * height <= data.size();
}

// The game's own pictures are uncompressed 24-bit bitmaps with the plain 40-byte header, stored
// bottom-up. For them the pixels are copied straight into an image, as Qt's reader would copy them;
// setting that reader up costs more than the decoding itself, and a cell change reads one picture.
// Any other variant is left to Qt's reader, so what is accepted and what is shown stay Qt's; a
// file whose rows are not all there has already been refused by the header check.
bool decode_plain_bitmap(const QByteArray& data, QImage& image)
{
    constexpr qint64 headers_size = 14 + 40;
    if (data.size() < headers_size) return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint32 pixel_offset = qFromLittleEndian<qint32>(bytes + 10);
    const quint32 header_size = qFromLittleEndian<quint32>(bytes + 14);
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 planes = qFromLittleEndian<quint16>(bytes + 26);
    const quint16 bits_per_pixel = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    if (header_size != 40 || planes != 1 || bits_per_pixel != 24 || compression != 0) return false;
    if (width <= 0 || height <= 0 || width > largest_side || height > largest_side) return false;
    // Qt's reader moves forward to the offset the header names, but never back into the headers.
    const qint64 first_row = pixel_offset > headers_size ? pixel_offset : headers_size;
    const qint64 row_bytes = (qint64(width) * 3 + 3) / 4 * 4;
    if (first_row + row_bytes * height > data.size()) return false;

    QImage decoded(width, height, QImage::Format_RGB32);
    if (decoded.isNull()) return false;
    uchar* const target_bits = decoded.bits();
    const qsizetype target_stride = decoded.bytesPerLine();
    for (qint32 y = 0; y < height; ++y) {
        const uchar* source = bytes + first_row + row_bytes * (height - 1 - y);
        auto* target = reinterpret_cast<QRgb*>(target_bits + target_stride * y);
        for (qint32 x = 0; x < width; ++x, source += 3) target[x] = qRgb(source[2], source[1], source[0]);
    }
    decoded.setDotsPerMeterX(qFromLittleEndian<qint32>(bytes + 38));
    decoded.setDotsPerMeterY(qFromLittleEndian<qint32>(bytes + 42));
    image = std::move(decoded);
    return true;
}

}  // namespace

QImage read_bitmap(const QString& file_name)
{
    QFile file(file_name);
    // The whole file is read in one go, so QFile's own buffer would only be an extra copy.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw FileOpenError(file_name);
    if (file.size() > largest_file) throw InvalidBitmapError();
    const QByteArray data = file.readAll();
    if (!plausible_header(data)) throw InvalidBitmapError();
    QImage image;
    if (decode_plain_bitmap(data, image)) return image;
    if (!image.loadFromData(data, "BMP") || image.isNull()) throw InvalidBitmapError();
    return image;
}
