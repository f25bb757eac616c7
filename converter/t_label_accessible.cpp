// SPDX-License-Identifier: GPL-3.0-or-later
// Labels and the courtesy link as assistive technology reads them.
#include "converter/t_label_accessible.h"

#include "converter/t_label.h"

#include <QAccessibleWidget>

namespace {

// Gives assistive technology a link in place of a plain label: the name and value are the label's
// current text, and the press action runs its click(). The factory below makes one only for a
// label whose isLink() is set.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::Link)
    {
        // Must match the signature of TLabel's signal; it is a plain string, so the compiler won't
        // catch a rename.
        addControllingSignal(QStringLiteral("Click()"));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<TLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<TLabel*>(widget())->click();
    }
};

} // namespace

QAccessibleInterface* labelAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("TLabel") || !object)
        return nullptr;
    // The cast itself checks nothing; it relies on the class name and null tests above.
    auto* label = static_cast<TLabel*>(object);
    return label->isLink() ? new LinkAccessible(label) : nullptr;
}
