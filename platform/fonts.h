#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

class QGuiApplication;

namespace platform {

// Loads the font configuration on a second thread while the application object
// connects to the display. Reading fontconfig's configuration is the largest
// piece of work before the window can lay out its text, and the connection
// mostly waits on the display server, so the two overlap. The thread also
// looks up which installed family stands for "sans-serif".
//
// The thread runs at idle priority, so that it takes no processor time from
// the display server that the connection is waiting on. Start it before the
// application object and call finish() before the first widget is made.
class FontConfigWarmUp {
public:
    // Loads the configuration and returns the family for "sans-serif" (empty
    // when there is none).
    using Loader = std::string (*)();
    static std::string loadFontConfig();

    explicit FontConfigWarmUp(Loader load = loadFontConfig,
                              std::chrono::milliseconds patience = std::chrono::milliseconds(50));
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns with the configuration loaded. It waits for the thread, but on a
    // machine too busy to give an idle thread its turn no longer than the
    // patience: then it loads the configuration itself (fontconfig keeps
    // whichever copy is ready first).
    void finish();

    // The installed family for "sans-serif"; known after finish().
    QString sansSerifFamily() const { return m_sansSerif; }

private:
    struct State;
    std::shared_ptr<State> m_state;
    Loader m_load;
    std::chrono::milliseconds m_patience;
    std::thread m_thread;
    bool m_finished = false;
    QString m_sansSerif;
};

// Where the application font is the generic "Sans Serif" of Qt's own desktop
// theme, names the installed family that stands for it. Qt would reach the
// same family only after loading a placeholder font and sorting every
// installed font, the first time any text is laid out.
void nameInstalledDefaultFamily(QGuiApplication& app, const QString& sansSerif);

} // namespace platform
