// SPDX-License-Identifier: GPL-3.0-or-later
// Looking up the calculator's keys.
#include "amount_rules/calculator_keys.h"

#include <Qt>

// Matches typed characters and keyboard events to rows of kCalculatorKeys. calculatorKeyFor
// reduces an event to one character and keeps it if calculatorKey, a linear search of that static
// table, finds a row for it.
const CalculatorKey* calculatorKey(QChar typed, QChar decimal)
{
    // The locale's separator types what "." types.
    const QChar k = typed == decimal ? QChar(u'.') : typed.toUpper();
    for (const CalculatorKey& key : kCalculatorKeys)
        if (key.key == k.unicode())
            return &key;
    return nullptr;
}

std::optional<QChar> calculatorKeyFor(int qtKey, QStringView text, QChar decimal)
{
    QChar typed;
    switch (qtKey) {
    case Qt::Key_Backspace: typed = u'\b'; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: typed = u'\r'; break;
    default:
        if (text.size() == 1)
            typed = text.front().toUpper();
        break;
    }
    // Text of no or several characters leaves `typed` null, so it is refused here without a
    // lookup.
    if (typed.isNull() || !calculatorKey(typed, decimal))
        return std::nullopt;
    return typed;
}
