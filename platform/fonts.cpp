// SPDX-License-Identifier: GPL-3.0-or-later
// Font settings every system shares: the default family named, a font's pixel height.
#include "platform/fonts.h"

#include <QWidget>

#include <QFont>
#include <QGuiApplication>

namespace platform {

StartupFonts::~StartupFonts()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    join();
}

void StartupFonts::join()
{
    // False when no thread was started or it was already joined, so join() may be called again.
    if (m_thread.joinable())
        m_thread.join();
}

void nameInstalledDefaultFamily(QGuiApplication& app, const QString& sansSerif)
{
    QFont font = QGuiApplication::font();
    if (sansSerif.isEmpty() || font.family() != QLatin1String("Sans Serif"))
        return;
    font.setFamilies({sansSerif});
    app.setFont(font);
}

void setFontPixelHeight(QWidget* widget, int pixels)
{
    QFont f = widget->font();
    // This replaces a size in points; a QFont keeps only one of the two.
    f.setPixelSize(pixels);
    widget->setFont(f);
}

void applyDesignedFontHeights(QWidget* root)
{
    // findChildren() searches every depth but leaves out the root itself.
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        bool ok = false;
        // Without the property the QVariant is invalid, ok becomes false and the font stays.
        const int pixels = w->property("fontHeight").toInt(&ok);
        if (ok && pixels > 0)
            setFontPixelHeight(w, pixels);
    }
}

} // namespace platform
