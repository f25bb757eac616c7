// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for everything that needs the application object. Runs on Qt's
// offscreen platform, so no display is needed.
#include "app/application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The placement file of the windows under test goes to a directory of its own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    app.setTitle(QStringLiteral("Trocalia"));
    return RUN_ALL_TESTS();
}
