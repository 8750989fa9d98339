// Test entry: one QApplication on the offscreen platform for the whole run.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    Application app(argc, argv);
    app.set_title(QStringLiteral("Orbalo 1.0 beta"));
    return RUN_ALL_TESTS();
}
