// SPDX-License-Identifier: GPL-3.0-or-later
// An amount's text in one currency to the other currency's text, by the window's rules, without a window.
#pragma once

#include "amount_rules/amount_format.h"
#include "amount_rules/edit_rules.h"
#include "converter/conversion.h"
#include "platform/locale_separators.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace text_conversion {

// What one text gives: the converted amount, or the message to report.
struct Result {
    QString text;                 // the converted amount; empty for an empty text or a failure
    std::optional<QString> error; // the program's own message, as the error box words it
    friend bool operator==(const Result&, const Result&) = default;
};

// Reads an amount as a field takes pasted text and writes the converted
// amount as the other currency's field shows it, with the locale's separators.
class TextConverter {
public:
    // `grouping`: whether the locale groups thousands (the C locale does not:
    // "1000", not "1,000").
    TextConverter(conversion::Direction direction, platform::Separators separators, bool grouping);

    // One amount: blanks (spaces, tabs, a carriage return) at either end are
    // ignored; an empty text gives an empty result. A text that is not a
    // number, or is longer than a field takes, gives "'x' no es un valor
    // punto flotante válido."; a result beyond the number type gives
    // "Desbordamiento de punto flotante."
    // es_ES, to euros: "1.000" -> "6,01"; to pesetas: "6,01" -> "1.000".
    Result convert(QStringView text) const;

    // The same, the converted amount written into `into` (its room kept from
    // call to call, for long lists); returns the message of a failure.
    std::optional<QString> convert(QStringView text, QString& into) const;

    // The message for `text` as no amount, named by its beginning (at most
    // 60 characters and "…"), its blanks at either end left out. `goesOn`:
    // the text is only the beginning of a longer one.
    QString refusal(QStringView text, bool goesOn = false) const;

private:
    conversion::Direction m_direction;
    platform::Separators m_separators;
    amount_text::NumberPattern m_pattern;
};

} // namespace text_conversion
