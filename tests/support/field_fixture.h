// SPDX-License-Identifier: GPL-3.0-or-later
// Two amount fields set up as a peseta field and a euro field, in a shown, active widget with no conversion, for the field's tests.
#pragma once

#include "amount_field/amount_field.h"
#include "platform/fonts.h"
#include "support/typing_test.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Two fields as a window sets up its currencies: the size and the 13-pixel
// bold face of the converter window's design, `pesetas` grouping as it is
// typed into and taking no decimals, `euros` taking two. Neither knows of the
// other and nothing converts, so what a test sees of one is the field's own
// doing. (That the window's design sets its fields so is the window's test.)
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
        host->resize(185, 90);
        pesetas = makeField(QRect(16, 16, 153, 25));
        pesetas->setDecimalPlaces(0);
        pesetas->setDisplayFormat(QStringLiteral(",0"));
        pesetas->setFormatOnEditing(true);
        euros = makeField(QRect(16, 48, 153, 25));
        euros->setDisplayFormat(QStringLiteral(",0.00"));
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    std::unique_ptr<QWidget> host;
    AmountField* pesetas = nullptr;
    AmountField* euros = nullptr;

private:
    AmountField* makeField(const QRect& geometry)
    {
        auto* field = new AmountField(host.get());
        field->setGeometry(geometry);
        QFont face(QStringLiteral("Liberation Sans"));
        face.setBold(true);
        field->setFont(face);
        platform::setFontPixelHeight(field, 13);
        return field;
    }
};
