// Reading a bitmap file by its bare name from the current directory.
#pragma once

#include <QImage>
#include <QString>

// Raises FileOpenError when the file cannot be opened and InvalidBitmapError when
// its content is not a bitmap that can be shown.
QImage read_bitmap(const QString& file_name);
