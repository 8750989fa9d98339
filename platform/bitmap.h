// Reading a bitmap file by its bare name from the current directory.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Raises FileOpenError when the file cannot be opened and InvalidBitmapError when
// its content is not a bitmap that can be shown.
QImage read_bitmap(const QString& file_name);

// A picture's bytes as `read_bitmap` decodes a file's: in `QImage::Format_RGB32`, every pixel set,
// or a null image when they are not a bitmap that can be shown.
QImage decode_bitmap(const QByteArray& bytes);

// The two ways `decode_bitmap` takes, each on its own, for comparing them: the fast path, which
// takes only plain uncompressed 24-bit pictures stored bottom-up (a null image for any other), and
// Qt's reader, made opaque (a null image for a picture it refuses).
QImage decode_plain_bitmap(const QByteArray& bytes);
QImage decode_with_qt(const QByteArray& bytes);
