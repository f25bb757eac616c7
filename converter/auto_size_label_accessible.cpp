// SPDX-License-Identifier: GPL-3.0-or-later
// Labels and the courtesy link as assistive technology reads them.
#include "converter/auto_size_label_accessible.h"

#include "converter/auto_size_label.h"

#include <QAccessibleWidget>
#include <QMetaMethod>

namespace {

// Presents a label marked as a link to assistive technology, reading its text and passing the
// press action to the label's own click(). The factory below builds it only for such labels.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(AutoSizeLabel* label) : QAccessibleWidget(label, QAccessible::Link)
    {
        // Taken from the signal itself, so renaming clicked stops the build instead of leaving a
        // stale string.
        addControllingSignal(QString::fromLatin1(QMetaMethod::fromSignal(&AutoSizeLabel::clicked).methodSignature()));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<AutoSizeLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<AutoSizeLabel*>(widget())->click();
    }
};

} // namespace

QAccessibleInterface* labelAccessible(const QString&, QObject* object)
{
    // The cast gives null for a null object or another type; returning null lets Qt go on to its
    // other sources of interfaces.
    auto* label = qobject_cast<AutoSizeLabel*>(object);
    return label && label->isLink() ? new LinkAccessible(label) : nullptr;
}
