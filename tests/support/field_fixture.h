// SPDX-License-Identifier: GPL-3.0-or-later
// The converter window's design without the window: its two amount fields as designed, in a shown, active widget with no conversion, for the field's tests.
#pragma once

#include "amount_field/amount_field.h"
#include "support/typing_test.h"
#include "ui_converter_window.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The window's design (converter_window.ui) set up on a plain widget: the
// fields, labels and frame as designed, but no conversion, no link handler,
// no placement store. `pesetas` groups as it is typed into and takes no
// decimals; `euros` takes two. Neither knows of the other, so what a test
// sees of one is the field's own doing.
class FieldTest : public TypingTest {
protected:
    void SetUp() override { open("es_ES"); }

    void TearDown() override
    {
        host.reset();
        TypingTest::TearDown();
    }

    void open(const char* locale)
    {
        host.reset();
        useLocale(locale);
        host = std::make_unique<QWidget>();
        design.setupUi(host.get());
        platform::applyDesignedFontHeights(host.get());
        pesetas = design.pesetasField;
        euros = design.eurosField;
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    std::unique_ptr<QWidget> host;
    AmountField* pesetas = nullptr;
    AmountField* euros = nullptr;

private:
    Ui::ConverterWindow design;
};
