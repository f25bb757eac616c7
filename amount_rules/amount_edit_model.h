// SPDX-License-Identifier: GPL-3.0-or-later
// The state of an amount's edit box and its transitions, without a widget: value, entered or not, where a text change came from, the undo history. It holds no edit text: the edit box does, and hands it in.
#pragma once

#include "amount_rules/amount.h"
#include "amount_rules/edit_history.h"
#include "amount_rules/edit_rules.h"
#include "platform/locale_separators.h"

#include <QScopedValueRollback>
#include <QString>
#include <QStringView>

#include <optional>

// What an amount's edit box is, apart from the box: the value it stands for,
// whether it is entered, its settings and the texts they give, the undo
// history of what the user made, and where the change of the edit text now
// under way comes from, which decides what follows it.
//
// While not entered the field stands for its value, shown in the display
// format; entered, it holds an edit text the user changes. Leaving reads the
// edit text back into the value, or refuses with a message. The model does not
// beep, move a caret or paint: the widget asks it and does those.
class AmountEditModel {
public:
    // The longest edit text the field takes, before grouping.
    static constexpr int kMaxTextLength = edit_rules::kMaxTextLength;

    // Where a change of the edit text came from: the user's own (grouped,
    // recorded for undo, announced), the program's write of a value or a step
    // back in the history (grouped, announced), or the field's own grouping
    // and normalising (nothing follows).
    enum class TextOrigin { User, Grouping, Program, History };

    // What follows a change of the edit text.
    struct AfterChange {
        bool group = false;    // group the integer digits as the user types
        bool record = false;   // record the text for undo (after grouping)
        bool announce = false; // tell the field's listeners (valueChanged)
        friend bool operator==(const AfterChange&, const AfterChange&) = default;
    };

    // The settings the window's design gives the field.
    struct Settings {
        int decimalPlaces = 2;
        QString displayFormat = QStringLiteral(",0.##");
        bool formatOnEditing = false;
    };

    explicit AmountEditModel(platform::Separators separators) : m_separators(separators) {}

    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }
    platform::Separators separators() const { return m_separators; }
    void setSeparators(platform::Separators s) { m_separators = s; }

    Amount value() const { return m_value; }
    // Keeps `value` exactly.
    void setValue(Amount value) { m_value = value; }
    // Reads the number afresh from `editText` and keeps it as the value; a
    // text that is not a number gives zero.
    Amount readValue(QStringView editText);
    // The value after a change of the edit text to `editText`, for the
    // field's listeners: after the program's own write, the value written;
    // else the number the change's grouping read (`grouped`, when it ran) or
    // else `editText` reads as, kept as the value (zero for a text that is
    // not a number). The text is read at most once.
    Amount valueAfterChange(QStringView editText, const edit_rules::Grouped* grouped);
    // The number in `editText`, or nothing.
    std::optional<Amount> read(QStringView editText) const;

    bool isEntered() const { return m_entered; }

    // The text shown while not entered: the value in the display format.
    // ",0.00", es_ES: 1234.5 -> "1.234,50".
    QString displayText() const;
    // The edit text the value gives: decimalPlaces decimals, empty for zero. 2 places, es_ES: 1234.5 -> "1234,5".
    QString editText() const;

    // The character typing `typed` over [start, start + length) of `editText`
    // puts there, if the field takes it ("." becomes the decimal separator).
    std::optional<QChar> typed(QStringView editText, int start, int length, QChar typed) const;
    // Whether a pasted or dropped `result` may replace the edit text whole:
    // a number, no longer than kMaxTextLength.
    bool takesWhole(QStringView result) const;
    // `editText` with its integer digits grouped, as typing leaves it, and
    // the number it reads as.
    edit_rules::Grouped grouped(QStringView editText, int caret) const;

    // Enters the field: from now on the edit text is the user's.
    void enter() { m_entered = true; }
    // Leaves the field with `editText`: a number becomes the value and the
    // field is no longer entered; any other text keeps the field entered and
    // gives the message to show ("'E5' no es un valor punto flotante válido").
    std::optional<QString> leave(QStringView editText);

    // Runs `f`, its changes of the edit text counted as coming from `origin`;
    // inside the field's own grouping everything counts as grouping.
    template <class F> void changing(TextOrigin origin, F&& f);
    TextOrigin origin() const { return m_origin; }
    // What follows a change of the edit text now, while the field's listeners
    // are `paused` (a drop-down stands in for the text) or not.
    AfterChange afterChange(bool paused) const;

    // The undo history of what the user typed, as far as it is kept.
    const EditHistory& history() const { return m_history; }
    EditHistory& history() { return m_history; }

private:
    platform::Separators m_separators;
    Settings m_settings;
    Amount m_value = 0;
    bool m_entered = false;
    TextOrigin m_origin = TextOrigin::User;
    EditHistory m_history;
};

template <class F>
void AmountEditModel::changing(TextOrigin origin, F&& f)
{
    const QScopedValueRollback<TextOrigin> rollback(m_origin,
                                                    m_origin == TextOrigin::Grouping ? m_origin : origin);
    f();
}
