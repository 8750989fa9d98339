// The faces the windows are drawn in: the menus and dialogs take the system's default sans face.
#include <QFontInfo>
#include <QMenuBar>
#include <gtest/gtest.h>

// Qt asks fontconfig for its generic "Sans Serif" face for the menus and the dialogs. With no
// sans face installed that fits (Liberation's fonts alone, say), fontconfig hands back a
// monospace one, and every menu caption looks typed.
TEST(Fonts, theMenusShowAProportionalFaceNotAMonospaceFallback)
{
    QMenuBar bar;
    const QFontInfo face(bar.font());
    EXPECT_FALSE(face.fixedPitch()) << "the menus fall back to " << face.family().toStdString()
                                    << "; scripts/install-deps installs the distribution's default sans face";
}
