// SPDX-License-Identifier: GPL-3.0-or-later
// The state of an amount's edit box and its transitions, without a widget: value, entered or not, what follows a change of the text, pastes and drops, the undo history. It holds no edit text: the edit box does, and hands it in.
#pragma once

#include "amount_rules/amount.h"
#include "amount_rules/edit_history.h"
#include "amount_rules/edit_rules.h"
#include "platform/locale_separators.h"

#include <QString>
#include <QStringView>

#include <optional>

// What an amount's edit box is, apart from the box: the value it stands for,
// whether it is entered, its settings and the texts they give, the undo
// history of what the user made, and what follows each change of the edit
// text, decided by where the change came from.
//
// While not entered the field stands for its value, shown in the display
// format; entered, it holds an edit text the user changes. Leaving reads the
// edit text back into the value, or refuses with a message. Every answer is
// worked out from what is handed in; the model does not beep, move a caret or
// paint: the widget asks it and does those.
class AmountEditModel {
public:
    // Where a change of the edit text came from. The field's own rewriting of
    // its text (grouping it, normalising it on entering and leaving) is no
    // change at all: nothing follows it.
    enum class TextOrigin {
        User,    // typed, deleted, cut, pasted, dropped, the calculator's result
        History, // the user's step back or forth in the undo history
        Escape,  // Esc's rewrite of the text from the value
        Program, // the program's write of a value (setValue)
    };

    // What follows a change of the edit text.
    struct Change {
        // The text grouped as typing leaves it, and the caret moved with it,
        // when that differs from the text changed to.
        std::optional<edit_rules::TextAndCaret> regrouped;
        // The value the change stands for, kept as the field's value: the
        // number the text reads as (zero for one that is no number), or after
        // the program's write and Esc, the value itself.
        Amount value = 0;
        bool record = false;    // the text is recorded for undo (once grouped)
        bool edited = false;    // the user's change: the window converts (valueEdited)
        bool announced = false; // any change: valueChanged
        friend bool operator==(const Change&, const Change&) = default;
    };

    // What a paste, a drop or a move of text within the field makes of the
    // edit text: the text and caret to show, a refusal (a beep, and nothing
    // changes), or nothing to do.
    struct Intake {
        enum class Answer { Unchanged, Refused, Taken };
        Answer answer = Answer::Unchanged;
        edit_rules::TextAndCaret result; // when taken
        friend bool operator==(const Intake&, const Intake&) = default;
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
    std::optional<QChar> acceptedCharacter(QStringView editText, int start, int length, QChar typed) const;
    // `inserted` (pasted or dropped) in place of [start, start + length) of
    // `editText`: taken when the whole result is a number no longer than
    // edit_rules::kMaxTextLength, the caret after the inserted text; nothing to do when
    // nothing is inserted over nothing. es_ES: ("6", 1, 0, ",01") -> ("6,01", 4).
    Intake insertion(QStringView editText, int start, int length, QStringView inserted) const;
    // [start, start + length) of `editText` dragged to `at` (a place in the
    // text as it is), as a move within the field: taken out, then put in
    // there, checked like a paste. Dropped onto itself it does nothing.
    // ("1234", 0, 1, 3) -> ("2314", 3).
    Intake move(QStringView editText, int start, int length, int at) const;
    // `editText` with its integer digits grouped, as typing leaves it, and
    // the number it reads as.
    edit_rules::Grouped grouped(QStringView editText, int caret) const;

    // What follows a change of the edit text to `editText`, the caret at
    // `caret`, that came from `origin`, while the field's listeners are
    // `paused` (a drop-down stands in for the text) or not. Keeps the value
    // the change stands for. While entered with formatOnEditing the text is
    // grouped; only the user's own change is recorded for undo; every change
    // but the program's is the user's.
    Change changed(QStringView editText, int caret, TextOrigin origin, bool paused);

    // Enters the field: from now on the edit text is the user's.
    void enter() { m_entered = true; }
    // Leaves the field with `editText`: a number becomes the value and the
    // field is no longer entered; any other text keeps the field entered and
    // gives the message to show ("'E5' no es un valor punto flotante válido").
    std::optional<QString> leave(QStringView editText);

    // The undo history of what the user typed, as far as it is kept.
    const EditHistory& history() const { return m_history; }
    EditHistory& history() { return m_history; }

private:
    platform::Separators m_separators;
    Settings m_settings;
    Amount m_value = 0;
    bool m_entered = false;
    EditHistory m_history;
};
