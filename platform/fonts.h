// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing the fonts on a second thread while start-up waits on other things, setting a font's pixel height, and laying out a widget's text once for the font changes before it is shown.
#pragma once

#include <QEvent>
#include <QString>
#include <QWidget>

#include <functional>
#include <thread>

class QGuiApplication;


namespace platform {

// Prepares the fonts on a second thread while the start-up waits on others.
//
// Made before the application object, it loads fontconfig's configuration
// (the largest piece of work before any text can be laid out) while the
// application object connects to the display, which mostly waits on the
// display server. Given the application object, it fills Qt's list of
// installed fonts while this thread goes on with the start-up.
class StartupFonts {
public:
    StartupFonts();
    ~StartupFonts();
    StartupFonts(const StartupFonts&) = delete;
    StartupFonts& operator=(const StartupFonts&) = delete;

    // Waits for the configuration, names the installed default family (see
    // nameInstalledDefaultFamily) and fills Qt's font list while `work` runs
    // on this thread; the first text `work` lays out waits for the list.
    // Returns, or passes on what `work` throws, once both are done.
    void prepareAlongside(QGuiApplication& app, const std::function<void()>& work);

    // The installed family that fontconfig picks for "sans-serif" (empty if
    // none); loads the configuration first.
    static QString sansSerifFamily();

private:
    void join();

    std::thread m_thread;
    QString m_sansSerif;
};

// Where the application font is the generic "Sans Serif" of Qt's own desktop
// theme, names the installed family that stands for it. Qt would reach the
// same family only after loading a placeholder font and sorting every
// installed font, the first time any text is laid out.
void nameInstalledDefaultFamily(QGuiApplication& app, const QString& sansSerif);

// Sets the widget's font `pixels` high, keeping the rest of it.
void setFontPixelHeight(QWidget* widget, int pixels);

// The "fontHeight" setting of a window's design, which the design leaves on
// each widget as a property of that name: applied to `root` and every widget
// inside it, once the design is set up.
void applyDesignedFontHeights(QWidget* root);

// A text widget that, until it is polished just before it is first shown,
// lays its text out again only once for all font changes: a window's design
// sets the family, the weight and the height one after another, and each
// would load a font of its own.
template <class Widget>
class FontChangesBatched : public Widget {
public:
    using Widget::Widget;

protected:
    bool event(QEvent* e) override
    {
        const bool handled = Widget::event(e);
        if (e->type() == QEvent::Polish && m_fontChangePending) {
            m_fontChangePending = false;
            QEvent fontChange(QEvent::FontChange);
            Widget::changeEvent(&fontChange);
        }
        return handled;
    }
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::FontChange && !this->testAttribute(Qt::WA_WState_Polished)) {
            m_fontChangePending = true;
            QWidget::changeEvent(e);
        } else {
            Widget::changeEvent(e);
        }
    }

private:
    bool m_fontChangePending = false;
};

} // namespace platform
