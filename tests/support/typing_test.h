// SPDX-License-Identifier: GPL-3.0-or-later
// What the widget tests share: recording fakes, a chosen locale, and typing as a person would.
#pragma once

#include "support/fakes.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

// Recording fakes in place of the error box and the beep, a default locale
// chosen for the test (back to C after it), and keys typed into whichever
// control has the keyboard focus.
class TypingTest : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    static void useLocale(const char* locale) { QLocale::setDefault(QLocale(QString::fromLatin1(locale))); }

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
};
