// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the calculator's arithmetic, key by key.
#include "amount_rules/calculator_engine.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

struct Pressed {
    QString display;
    bool error = false;
    int beeps = 0;
    int accepts = 0;
    bool lastAccepted = false;
};

// Starts at `start` with "," as decimal separator and presses `keys` in turn.
Pressed press(double start, const char16_t* keys)
{
    CalculatorEngine engine(u',');
    engine.start(start);
    Pressed r;
    for (const char16_t* k = keys; *k; ++k) {
        const auto out = engine.press(QChar(*k));
        r.beeps += out.beep;
        r.accepts += out.accept;
        r.lastAccepted = out.accept;
    }
    r.display = engine.display();
    r.error = engine.inError();
    return r;
}

} // namespace

TEST(CalculatorEngine, KeySequences)
{
    struct Case {
        double start;
        const char16_t* keys;
        const char16_t* display;
        bool lastAccepted;
    } cases[] = {
        {1000, u"", u"1000", false},
        {6.01, u"", u"6,01", false},
        {6.01, u"\r", u"6,01", true},           // Enter at once: the starting number
        {1000, u"*2\r", u"2000", true},
        {1000, u"5", u"5", false},              // the first digit starts a new number
        {1000, u",5", u"0,5", false},           // so does the separator
        {1000, u"\b", u"0", false},             // Backspace first gives 0
        {1000, u"_", u"-1000", false},          // sign change works on it
        {1000, u"+", u"1000", false},           // an operator works on it unchanged
        {0, u"1+2=", u"3", true},
        {0, u"1+2+3=", u"6", true},             // a chain works left to right
        {0, u"7-9=", u"-2", true},
        {0, u"1/3=", u"0,333333333333333", true},
        {0, u"2/3=", u"0,666666666666667", true},
        {0, u"1.5*2=", u"3", true},             // "." types the separator too
        {0, u"1,,5", u"1,5", false},            // a second separator is ignored
        {0, u"12,", u"12,", false},
        {0, u"123\b", u"12", false},
        {0, u"5_\b", u"0", false},              // "-5" less a digit is 0
        {0, u"200+10%", u"220", true},          // percent of the first operand
        {0, u"200-10%", u"180", true},
        {0, u"50*10%", u"5", true},             // percent as a factor
        {0, u"50/10%", u"500", true},
        {0, u"9Q", u"3", false},
        {0, u"4R", u"0,25", false},
        {0, u"1+Q", u"1", false},
        {0, u"3+C", u"0", false},
        {0, u"3+C2=", u"2", true},              // clear drops the pending operation
        {0, u"2+=", u"2", true},                // nothing typed since "+": nothing to add
        {0, u"2*3\r4+1=", u"5", true},          // a digit after a result starts afresh
        {1e20, u"", u"1E20", false},
        {1e20, u"_", u"-1E20", false},
        {0, u"999999999999999*1000000=", u"9,99999999999999E20", true},
        {0, u"1e", u"1", false},                // "e" is no calculator key
        {0, u"1,5,2", u"1,52", false},          // a second separator later is ignored too
        {0, u",25Q", u"0,5", false},            // a root larger than its number
        {0, u"12+\b", u"0", false},             // Backspace after an operator starts a number
        {0, u"12+\b=", u"12", true},            // which is 0
        {0, u"4R+1=", u"1,25", true},           // an operator after the reciprocal works on it
        {0, u"9Q*2=", u"6", true},              // and after the root
    };
    for (const auto& c : cases) {
        const Pressed r = press(c.start, c.keys);
        EXPECT_EQ(r.display, QString::fromUtf16(c.display)) << QString::fromUtf16(c.keys).toStdString();
        EXPECT_EQ(r.lastAccepted, c.lastAccepted) << QString::fromUtf16(c.keys).toStdString();
        EXPECT_FALSE(r.error);
        EXPECT_EQ(r.beeps, 0);
    }
}

TEST(CalculatorEngine, TypingLimits)
{
    struct Case {
        const char16_t* keys;
        const char16_t* display;
        int beeps;
    } cases[] = {
        {u"123456789012345", u"123456789012345", 0},
        {u"1234567890123456", u"123456789012345", 1},     // the 16th digit beeps
        {u"12345678901234567", u"123456789012345", 2},
        {u"5_12345678901234", u"-512345678901234", 0},    // a minus allows one more
        {u"5_123456789012345", u"-512345678901234", 1},
        {u",1234567890123", u"0,1234567890123", 0},       // "0" and "," count
        {u",12345678901234", u"0,1234567890123", 1},
        {u"00000", u"0", 0},                              // a leading 0 does not pile up
        {u",0000000000001_5", u"-0,0000000000001", 1},    // a negated entry is no roomier
    };
    for (const auto& c : cases) {
        const Pressed r = press(0, c.keys);
        EXPECT_EQ(r.display, QString::fromUtf16(c.display)) << QString::fromUtf16(c.keys).toStdString();
        EXPECT_EQ(r.beeps, c.beeps) << QString::fromUtf16(c.keys).toStdString();
    }
}

TEST(CalculatorEngine, ErrorStateTakesOnlyClear)
{
    struct Case {
        const char16_t* keys;
    } cases[] = {{u"5/0="}, {u"5/0\r"}, {u"9_Q"}, {u"0R"}, {u"R"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.keys).toStdString());
        CalculatorEngine engine(u',');
        engine.start(0);
        int beeps = 0;
        bool accepted = false;
        for (const char16_t* k = c.keys; *k; ++k) {
            const auto out = engine.press(QChar(*k));
            beeps += out.beep;
            accepted = accepted || out.accept;
        }
        EXPECT_TRUE(engine.inError());
        EXPECT_EQ(engine.display(), "Error");
        EXPECT_EQ(engine.number(), 0.0);
        EXPECT_EQ(beeps, 1);
        EXPECT_FALSE(accepted); // the result is not taken: the calculator stays open
        for (QChar k : QStringView(u"12+=\r%_Q\b,")) {
            const auto out = engine.press(k);
            EXPECT_FALSE(out.accept);
            EXPECT_FALSE(out.beep);
        }
        EXPECT_EQ(engine.display(), "Error");
        engine.press(u'c');
        EXPECT_FALSE(engine.inError());
        EXPECT_EQ(engine.display(), "0");
        engine.press(u'7');
        EXPECT_EQ(engine.display(), "7");
    }
}

// A result beyond double's range answers the overflow message; the display
// and the error state stay as they were.
TEST(CalculatorEngine, ResultBeyondDoubleIsAnOverflow)
{
    const struct Case {
        const char* what;
        double start;
        const char16_t* keys; // the last one overflows
    } cases[] = {
        {"the reciprocal of a subnormal", 1e-320, u"R"},
        {"a product", 1e300, u"*999999999="},
        {"a quotient", 1e300, u"/0,000000001="},
        {"a percentage", 1e308, u"+500%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalculatorEngine engine(u',');
        engine.start(c.start);
        const QStringView keys(c.keys);
        for (QChar k : keys.chopped(1))
            EXPECT_FALSE(engine.press(k).error);
        const QString before = engine.display();
        const auto last = engine.press(keys.back());
        EXPECT_EQ(last.error, std::optional<QString>(QStringLiteral("Desbordamiento de punto flotante")));
        EXPECT_FALSE(last.accept);
        EXPECT_FALSE(last.beep); // the error box says it
        EXPECT_FALSE(engine.inError());
        EXPECT_EQ(engine.display(), before);
    }
}

// The sign key in the middle of a number negates the entry as it is typed:
// the separator and the zeros typed so far stay, and typing goes on after
// them. The display always reads as the number it shows.
TEST(CalculatorEngine, TheSignKeyNegatesTheEntryAsTyped)
{
    struct Case {
        const char16_t* keys;
        const char16_t* display;
        double number;
    } cases[] = {
        {u"12,_", u"-12,", -12},
        {u"12,_5", u"-12,5", -12.5},
        {u"12,_5\r", u"-12,5", -12.5},
        {u"0,0_5", u"-0,05", -0.05},
        {u"1,50_1", u"-1,501", -1.501},
        {u"12,5_3", u"-12,53", -12.53},
        {u"12,5__3", u"12,53", 12.53},         // twice is the number as typed
        {u",00000001_", u"-0,00000001", -1e-8},
        {u",00000001_5", u"-0,000000015", -1.5e-8},
        {u",00000001_*2=", u"-2E-8", -2e-8},
        {u"_", u"0", 0},                       // nothing typed: zero has no sign
        {u"5_\b", u"0", 0},
        {u",5\b", u"0,", 0},
        {u",5\b\b", u"0", 0},
        {u"12,3_", u"-12,3", -12.3},
        {u"12,3_\b", u"-12,", -12},
        {u"12,3_\b\b\b", u"-1", -1},
        {u"123456789012345_", u"-123456789012345", -123456789012345.0}, // the sign takes no digit's room
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.keys).toStdString());
        CalculatorEngine engine(u',');
        engine.start(0);
        for (const char16_t* k = c.keys; *k; ++k)
            engine.press(QChar(*k));
        EXPECT_EQ(engine.display(), QString::fromUtf16(c.display));
        EXPECT_DOUBLE_EQ(engine.number(), c.number);
    }
}
