// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded random mix of what a person does at the keyboard, checking
// after every event what must always hold. The seed is fixed and printed;
// TROCALIA_SOAK_SEED=random draws a new one, TROCALIA_SOAK_SEED=N replays
// one, TROCALIA_SOAK_EVENTS=N sets the length.
#include "converter/conversion.h"
#include "amount_rules/amount_read.h"
#include "amount_rules/amount_format.h"
#include "support/window_fixture.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QSignalSpy>

#include <limits>
#include <random>

namespace {

struct Soak : WindowTest {
    std::mt19937 rng;
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    QString randomText()
    {
        static const QString kChars = QStringLiteral("0123456789,.-+Ee x");
        QString t;
        const int n = pick(12);
        for (int i = 0; i < n; ++i)
            t += kChars[pick(kChars.size())];
        return t;
    }

    // One thing a person might do.
    void randomEvent()
    {
        static const char kTyped[] = "0123456789,.-+Ee a";
        switch (pick(20)) {
        case 0: case 1: case 2: case 3: case 4: case 5:
            type(QString(QChar(kTyped[pick(sizeof kTyped - 1)])));
            break;
        case 6: key(Qt::Key_Backspace); break;
        case 7: key(Qt::Key_Delete); break;
        case 8: key(pick(2) ? Qt::Key_Left : Qt::Key_Home, pick(2) ? Qt::ShiftModifier : Qt::NoModifier); break;
        case 9: key(pick(2) ? Qt::Key_Right : Qt::Key_End); break;
        case 10:
            QApplication::clipboard()->setText(randomText());
            key(Qt::Key_V, Qt::ControlModifier);
            break;
        case 11: key(Qt::Key_Escape); break;
        case 12: key(Qt::Key_Tab); break;
        case 13: key(Qt::Key_Down, Qt::AltModifier); break; // opens, or accepts
        case 14: type(QString(QChar(u"*/+-=%QR_C"[pick(10)]))); break;
        case 15: key(Qt::Key_Return); break;
        case 16: key(Qt::Key_Z, Qt::ControlModifier); break;
        case 17: key(Qt::Key_A, Qt::ControlModifier); break;
        case 18:
            if (pick(20) == 0) {
                static const char* kLocales[] = {"es_ES", "en_US", "fr_FR", "de_CH"};
                QLocale::setDefault(QLocale(QString::fromLatin1(kLocales[pick(4)])));
                QEvent change(QEvent::LocaleChange); // to every widget, as the system does
                QApplication::sendEvent(qApp, &change);
            }
            break;
        default:
            type(QString(QChar(u'0' + pick(10))));
            break;
        }
    }
};

Amount converted(bool fromPesetas, Amount v)
{
    return fromPesetas ? conversion::toEuros(v)
                       : conversion::toPesetas(v).value_or(std::numeric_limits<Amount>::infinity());
}

} // namespace

constexpr unsigned kFixedSeed = 20261215;

TEST_F(Soak, KeyboardSoak)
{
    // A fixed seed by default, so that every run (CI's included) sees the same
    // events; TROCALIA_SOAK_SEED=random asks for a new mix.
    const QByteArray asked = qgetenv("TROCALIA_SOAK_SEED");
    const unsigned seed = asked == "random" ? std::random_device{}()
                          : asked.isEmpty() ? kFixedSeed
                                            : unsigned(asked.toULong());
    const int events = qEnvironmentVariableIsSet("TROCALIA_SOAK_EVENTS")
                           ? qEnvironmentVariableIntValue("TROCALIA_SOAK_EVENTS")
                           : 30000;
    rng.seed(seed);
    SCOPED_TRACE("replay with TROCALIA_SOAK_SEED=" + std::to_string(seed));
    std::printf("soak: seed %u, %d events\n", seed, events);

    const QRegularExpression allowedError(QStringLiteral(
        "^('.*' no es un valor punto flotante válido|Desbordamiento de punto flotante)\\.$"));

    int conversions = 0, leaves = 0, calculatorOpens = 0, errorBoxes = 0;
    // The last conversion: which field drove it and what the other field got.
    AmountField* driver = nullptr;
    Amount expectedOther = 0;
    bool otherEnteredSince = false;
    for (AmountField* f : {pesetas, euros}) {
        QObject::connect(f, &AmountField::valueEdited, window.get(), [&, f] {
            AmountField* other = f == pesetas ? euros : pesetas;
            const Amount v = f->value();
            const Amount w = converted(f == pesetas, v);
            if (std::isfinite(w)) {
                ++conversions;
                driver = f;
                expectedOther = other->value();
                otherEnteredSince = false;
                EXPECT_EQ(expectedOther, w) << "conversion of " << double(v);
            }
        });
    }

    bool wasEntered[2] = {pesetas->isEntered(), euros->isEntered()};
    // The number of each field's text as it is left.
    Amount textWhenLeft[2] = {0, 0};
    struct LeaveWatch : QObject {
        AmountField* field;
        Amount* slot;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FocusOut)
                *slot = amount_text::read(field->editText(), field->separators()).value_or(0);
            return false;
        }
    } watches[2];
    for (int k = 0; k < 2; ++k) {
        watches[k].field = k ? euros : pesetas;
        watches[k].slot = &textWhenLeft[k];
        watches[k].field->installEventFilter(&watches[k]);
    }
    for (int i = 0; i < events; ++i) {
        const bool calculatorWasOpen = pesetas->isCalculatorOpen() || euros->isCalculatorOpen();
        randomEvent();
        calculatorOpens += !calculatorWasOpen && (pesetas->isCalculatorOpen() || euros->isCalculatorOpen());
        ASSERT_TRUE(QApplication::focusWidget() == pesetas || QApplication::focusWidget() == euros)
            << "event " << i;
        if (HasFailure()) {
            ADD_FAILURE() << "after event " << i;
            return;
        }
        AmountField* fields[2] = {pesetas, euros};
        for (int k = 0; k < 2; ++k) {
            AmountField* f = fields[k];
            // Left just now: its value is the number its text had, and its
            // text is written anew from that value (rounded to its decimals:
            // a pasted "6,9006" in pesetas keeps 6.9006 and shows "7").
            if (wasEntered[k] && !f->isEntered()) {
                ++leaves;
                ASSERT_EQ(f->editText(), amount_text::editText(f->value(), f->decimalPlaces(),
                                                           f->separators()))
                    << "event " << i;
                ASSERT_EQ(f->value(), textWhenLeft[k]) << "event " << i;
            }
            wasEntered[k] = f->isEntered();
            if (driver && f != driver && f->isEntered())
                otherEnteredSince = true;
        }
        if (driver && !otherEnteredSince) {
            AmountField* other = driver == pesetas ? euros : pesetas;
            ASSERT_EQ(other->value(), expectedOther) << "event " << i;
        }
        // Nothing reaches the error box but the program's own errors.
        errorBoxes += int(fakes.errorBox.shown.size());
        for (const auto& shown : fakes.errorBox.shown)
            ASSERT_TRUE(allowedError.match(shown.text).hasMatch()) << shown.text.toStdString();
        fakes.errorBox.shown.clear();
    }
    std::printf("soak: %d events: %d conversions, %d fields left, %d calculators opened, %d error boxes, "
                "%d beeps\n",
                events, conversions, leaves, calculatorOpens, errorBoxes, fakes.beeper.beeps);
    // The mix reached every part.
    EXPECT_GT(conversions, events / 20);
    EXPECT_GT(leaves, events / 100);
    EXPECT_GT(calculatorOpens, events / 100);
}
