// Test entry for everything that needs the application object. Runs on Qt's
// offscreen platform, so no display is needed.
#include "app/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    app.setTitle(QStringLiteral("Trocalia"));
    return RUN_ALL_TESTS();
}
