// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the window as Windows itself has it (its style bits), on Windows' own platform and a display.
#include "app/application.h"
#include "converter/converter_window.h"
#include "platform/fonts.h"
#include "support/config_variable.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <windows.h>

// One fixed, single border: no sizing frame and no maximise button; a title
// bar with its system menu and a minimise button; on top of other windows.
TEST(WindowOnWindows, HasAFixedSingleBorder)
{
    ConverterWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    EXPECT_FALSE(style & WS_THICKFRAME) << std::hex << style;
    EXPECT_FALSE(style & WS_MAXIMIZEBOX) << std::hex << style;
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION) << std::hex << style;
    EXPECT_TRUE(style & WS_SYSMENU) << std::hex << style;
    EXPECT_TRUE(style & WS_MINIMIZEBOX) << std::hex << style;
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST) << std::hex << exStyle;

    // What the frame is made of: AdjustWindowRectEx's frame for exactly this
    // style is the frame the window has around its form.
    RECT outer{}, inner{};
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &inner);
    RECT expected{0, 0, inner.right, inner.bottom};
    AdjustWindowRectEx(&expected, DWORD(style), FALSE, DWORD(exStyle));
    EXPECT_EQ(outer.right - outer.left, expected.right - expected.left);
    EXPECT_EQ(outer.bottom - outer.top, expected.bottom - expected.top);
    EXPECT_EQ(inner.right, window.width());
}

int main(int argc, char** argv)
{
    QTemporaryDir config;
    qputenv(kConfigVariable, config.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    app.setTitle(QStringLiteral("Trocalia"));
    platform::StartupFonts().prepareAlongside(app, [] {});
    return RUN_ALL_TESTS();
}
