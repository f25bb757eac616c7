// SPDX-License-Identifier: GPL-3.0-or-later
// A shown, active converter window in a chosen locale, with recording fakes, for the widget tests.
#pragma once

#include "converter/converter_window.h"
#include "placement/widget_placement_window.h"
#include "support/typing_test.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A shown and active converter window in a chosen locale, with recording fakes
// in place of the error box and the beep.
class WindowTest : public TypingTest {
protected:
    void SetUp() override { open("es_ES"); }

    void TearDown() override
    {
        window.reset();
        TypingTest::TearDown();
    }

    void open(const char* locale)
    {
        window.reset();
        useLocale(locale);
        // Qt's offscreen platform has no system window: the widget's
        // placement, on every system.
        window = std::make_unique<ConverterWindow>(nullptr, [](QWidget* w) -> std::unique_ptr<placement::PlacementWindow> {
            return std::make_unique<placement::WidgetPlacementWindow>(w);
        });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        pesetas = window->pesetasField;
        euros = window->eurosField;
    }

    std::unique_ptr<ConverterWindow> window;
    AmountField* pesetas = nullptr;
    AmountField* euros = nullptr;
};
