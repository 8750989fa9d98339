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
    qint32 width = 0;
    qint32 height = 0;
    if (header_size == 12) {
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
    } else {
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qFromLittleEndian<qint32>(bytes + 22);
    }
    if (height < 0) height = -height;
    return width > 0 && height > 0 && width <= largest_side && height <= largest_side;
}

}  // namespace

QImage read_bitmap(const QString& file_name)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly)) throw FileOpenError(file_name);
    if (file.size() > largest_file) throw InvalidBitmapError();
    const QByteArray data = file.readAll();
    if (!plausible_header(data)) throw InvalidBitmapError();
    QImage image;
    if (!image.loadFromData(data, "BMP") || image.isNull()) throw InvalidBitmapError();
    return image;
}
