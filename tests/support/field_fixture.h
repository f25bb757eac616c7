// SPDX-License-Identifier: GPL-3.0-or-later
// Two bare amount fields, set up as the converter window's design sets its own, in a shown, active window of their own, for the field's tests.
#pragma once

#include "amount_field/amount_field.h"
#include "support/typing_test.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Two amount fields and nothing else: no conversion, no label, no placement
// store. `pesetas` groups as it is typed into and takes no decimals; `euros`
// takes two. Neither knows of the other, so what a test sees of one is the
// field's own doing.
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
        host->resize(264, 111);
        pesetas = field(QRect(16, 16, 153, 25));
        pesetas->setDecimalPlaces(0);
        pesetas->setDisplayFormat(QStringLiteral(",0"));
        pesetas->setFormatOnEditing(true);
        euros = field(QRect(16, 48, 153, 25));
        euros->setDisplayFormat(QStringLiteral(",0.00"));
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    std::unique_ptr<QWidget> host;
    AmountField* pesetas = nullptr;
    AmountField* euros = nullptr;

private:
    AmountField* field(const QRect& geometry)
    {
        auto* f = new AmountField(host.get());
        f->setGeometry(geometry);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(13);
        f->setFont(font);
        return f;
    }
};
