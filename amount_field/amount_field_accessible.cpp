// SPDX-License-Identifier: GPL-3.0-or-later
// The amount field as assistive technology reads and sets it: the text it shows, where each character is, a text set as the user's.
#include "amount_field/amount_field_accessible.h"

#include "amount_field/amount_field.h"

#include <QAccessibleWidget>

namespace {

class AmountFieldAccessible final : public QAccessibleWidget,
                                    public QAccessibleTextInterface,
                                    public QAccessibleEditableTextInterface {
public:
    explicit AmountFieldAccessible(AmountField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The cast holds because the constructor accepts nothing but an AmountField.
    AmountField* field() const { return static_cast<AmountField*>(widget()); }

    // The text the field shows.
    QString shown() const { return field()->shownText(); }
    bool editing() const { return field()->isEntered() && !field()->isCalculatorOpen(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    // A value set (UI Automation's Value pattern, AT-SPI's text contents) is
    // the user's new text: checked as a paste, then converted, or refused
    // with a beep. An open calculator is closed first, its number not taken.
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::setText(t, text);
        if (field()->isCalculatorOpen())
            field()->closeCalculator(false);
        field()->replaceChecked(text);
    }
    // An edit of the text it shows, by assistive technology: the whole text
    // so made is the user's new text, as a value set.
    void deleteText(int start, int end) override { edit(start, end, {}); }
    void insertText(int offset, const QString& text) override { edit(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { edit(start, end, text); }
    void edit(int start, int end, const QString& text)
    {
        const QString s = shown();
        end = qBound(0, end, int(s.size()));
        start = qBound(0, start, end);
        setText(QAccessible::Value, s.left(start) + text + s.mid(end));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !field()->isReadOnly();
        s.readOnly = field()->isReadOnly();
        return s;
    }

    // Text interface.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && editing() && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = *start + int(field()->selectedText().size());
        }
    }
    int selectionCount() const override { return editing() && field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        if (editing())
            field()->deselect();
    }
    void setSelection(int, int start, int end) override
    {
        if (editing())
            field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return editing() ? field()->cursorPosition() : 0; }
    void setCursorPosition(int position) override
    {
        if (editing())
            field()->setCursorPosition(position);
    }
    QString text(int start, int end) const override
    {
        const QString s = shown();
        if (end < 0 || end > s.size())
            end = int(s.size());
        start = qBound(0, start, end);
        return s.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }
    // Where the character is drawn, as the field lays out and places what it shows.
    QRect characterRect(int offset) const override
    {
        const QRect r = field()->shownCharacterRect(offset);
        return r.isNull() ? r : QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = field()->mapFromGlobal(point);
        return editing() ? field()->cursorPositionAt(local) : 0;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }
};

} // namespace

QAccessibleInterface* amountFieldAccessible(const QString&, QObject* object)
{
    if (auto* field = qobject_cast<AmountField*>(object))
        return new AmountFieldAccessible(field);
    // Null makes Qt go on to its other factories for this object.
    return nullptr;
}
