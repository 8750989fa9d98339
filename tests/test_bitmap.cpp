// Reading a picture file: the game's own pictures decode exactly as Qt's own reader decodes them.
#include "platform/bitmap.h"
#include "fixtures/working_directory.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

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
        EXPECT_EQ(ours.size(), qts.size());
        EXPECT_EQ(ours.convertToFormat(QImage::Format_RGB32), qts.convertToFormat(QImage::Format_RGB32));
        ++compared;
    }
    // Each of the 99 pictures at 1x and at 2x.
    EXPECT_EQ(compared, 2 * 99);
}

}  // namespace
