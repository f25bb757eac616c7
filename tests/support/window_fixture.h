// SPDX-License-Identifier: GPL-3.0-or-later
// A shown, active converter window in a chosen locale, with recording fakes, for the widget tests.
#pragma once

#include "converter/converter_window.h"
#include "support/fakes.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A shown and active converter window in a chosen locale, with recording fakes
// in place of the error box and the beep.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { open("es_ES"); }

    void TearDown() override
    {
        window.reset();
        QLocale::setDefault(QLocale::c());
    }

    void open(const char* locale)
    {
        window.reset();
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        window = std::make_unique<ConverterWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        pesetas = window->pesetasField;
        euros = window->eurosField;
    }

    // Types into whichever control has the keyboard focus, as a person would.
    static void type(const QString& keys)
    {
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }

    FakeServices fakes;
    std::unique_ptr<ConverterWindow> window;
    AmountField* pesetas = nullptr;
    AmountField* euros = nullptr;
};
