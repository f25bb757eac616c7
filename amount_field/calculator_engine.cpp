/*
 * Runs a pocket calculator one key at a time, with the display text as its working number. press
 * takes each key: digits, the separator and Backspace edit that text, the one-number functions
 * replace it, and operators go to operate, which applies the pending operator to m_operand and the
 * number typed since. Results return through show, so the next step reads back what is displayed.
 * m_status tells a number being typed from a finished result or an error. A separate function at
 * the end places a pop-up beside its field.
 */
#include "calculator_engine.h"

#include "amount_field/number_text.h"
#include "platform/exception.h"

#include <cmath>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

QString CalculatorEngine::text(double number, QChar decimal)
{
    return amount_text::general(number, kDigits, platform::Separators{decimal, decimal});
}

bool CalculatorEngine::isCalculatorKey(QChar key, QChar decimal)
{
    const QChar k = key.toUpper();
    return isDigit(k) || k == decimal || QStringView(u"\b\r%*+,-./=CQR_").contains(k);
}

void CalculatorEngine::start(double number)
{
    m_status = Status::First;
    m_operator = u'=';
    m_operand = 0;
    show(number);
}

double CalculatorEngine::number() const
{
    if (m_status == Status::Error)
        return 0;
    const auto v = amount_text::parse(m_display, m_decimal);
    return v ? double(*v) : 0;
}

void CalculatorEngine::show(double number)
{
    // Checked before the assignment, so an infinite or NaN result throws and leaves m_display
    // unchanged.
    if (!std::isfinite(number))
        throw platform::Exception(QStringLiteral("Desbordamiento de punto flotante"));
    m_display = text(number, m_decimal);
}

// The first digit, separator or Backspace after a result starts a new number.
void CalculatorEngine::beginTyping()
{
    if (m_status == Status::First) {
        m_status = Status::Typing;
        m_display = QStringLiteral("0");
    }
}

CalculatorEngine::Outcome CalculatorEngine::fail()
{
    m_status = Status::Error;
    m_display = QStringLiteral("Error");
    return {true, false};
}

CalculatorEngine::Outcome CalculatorEngine::press(QChar key)
{
    QChar k = key.toUpper();
    if (k == u',' || k == u'.')
        k = m_decimal;
    if (m_status == Status::Error) {
        if (k == u'C')
            start(0);
        return {};
    }

    if (k == m_decimal) {
        beginTyping();
        if (!m_display.contains(m_decimal))
            m_display += m_decimal;
        return {};
    }
    if (isDigit(k)) {
        beginTyping();
        if (m_display.contains(u'E'))
            return {}; // an exponent takes no more digits
        if (m_display == u"0")
            m_display.clear();
        // The minus sign gets a place of its own, so a negative number takes as many digits as a
        // positive one.
        const int limit = kMaxTypedLength + (m_display.startsWith(u'-') ? 1 : 0);
        if (m_display.size() >= limit)
            return {true, false};
        m_display += k;
        return {};
    }

    switch (k.unicode()) {
    case u'\b':
        beginTyping();
        // Chopping 7 or -7 would leave an empty text or a lone minus, so both become 0.
        if (m_display.size() == 1 || (m_display.size() == 2 && m_display.startsWith(u'-')))
            m_display = QStringLiteral("0");
        else
            m_display.chop(1);
        return {};
    case u'_':
        show(-number());
        return {};
    case u'C':
        start(0);
        return {};
    case u'Q': {
        const double x = number();
        m_status = Status::First;
        if (x < 0)
            return fail();
        show(std::sqrt(x));
        return {};
    }
    case u'R': {
        const double x = number();
        m_status = Status::First;
        if (x == 0)
            return fail();
        show(1.0 / x);
        return {};
    }
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'=':
    case u'%':
    case u'\r':
        return operate(k);
    default:
        return {};
    }
}

// An operator, "=", Enter or "%": finishes the pending operation if a number
// was typed since, then becomes the pending one.
CalculatorEngine::Outcome CalculatorEngine::operate(QChar key)
{
    // After a result nothing new was typed, so 5 + * only swaps the pending operator and
    // calculates nothing.
    if (m_status == Status::Typing) {
        m_status = Status::First;
        double r = number();
        // For + and - the percentage is of the first number: 200 + 10 % adds 200 * 10 / 100 = 20
        // and shows 220. For * and / it is a plain fraction: 200 * 10 % multiplies by 0.1 and
        // shows 20.
        if (key == u'%') {
            if (m_operator == u'+' || m_operator == u'-')
                r = m_operand * r / 100.0;
            else if (m_operator == u'*' || m_operator == u'/')
                r = r / 100.0;
        }
        switch (m_operator.unicode()) {
        case u'+': show(m_operand + r); break;
        case u'-': show(m_operand - r); break;
        case u'*': show(m_operand * r); break;
        case u'/':
            if (r == 0)
                return fail();
            show(m_operand / r);
            break;
        default:
            break;
        }
    }
    m_operator = key;
    m_operand = number();
    const bool result = key == u'=' || key == u'\r' || key == u'%';
    return {false, result};
}

QRect dropDownGeometry(const QRect& field, const QSize& popup, const QRect& screen)
{
    // Right edges line up: a field at x 100, 80 wide, puts a pop-up 120 wide at 60, or at 100 if
    // the screen starts at 70.
    int left = field.x() + field.width() - popup.width();
    if (left < screen.left())
        left = field.left();
    int top = field.y() + field.height();
    if (top + popup.height() > screen.y() + screen.height())
        top = field.top() - popup.height();
    if (left + popup.width() > screen.x() + screen.width())
        left = screen.x() + screen.width() - popup.width();
    // Comes last so that a pop-up wider than the screen keeps its left edge in view.
    if (left < screen.left())
        left = screen.left();
    return QRect(QPoint(left, top), popup);
}
