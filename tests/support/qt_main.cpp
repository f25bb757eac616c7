// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for everything that needs the application object. The one place
// that puts the tests on Qt's offscreen platform, so that no display is needed
// and no desktop session's own platform is picked up; the programs the tests
// start inherit it. A test that needs a real display and the accessibility
// bus (what a screen reader is sent) is run on the platform
// TROCALIA_TEST_PLATFORM names, by its own CTest entry.
#include "app/application.h"
#include "platform/fonts.h"
#include "support/config_variable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("TROCALIA_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    // The placement file of the windows under test goes to a directory of its own.
    QTemporaryDir config;
    qputenv(kConfigVariable, config.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    app.setTitle(QStringLiteral("Trocalia"));
#ifdef Q_OS_WIN
    // The typeface the Windows program carries, made known as it does.
    platform::StartupFonts().prepareAlongside(app, [] {});
#endif
    return RUN_ALL_TESTS();
}
