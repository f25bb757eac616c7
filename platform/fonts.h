#pragma once

#include <chrono>
#include <memory>
#include <thread>

namespace platform {

// Loads the font configuration on a second thread while the application object
// connects to the display. Reading fontconfig's configuration is the largest
// piece of work before the window can lay out its text, and the connection
// mostly waits on the display server, so the two overlap.
//
// The thread runs at idle priority, so that it takes no processor time from
// the display server that the connection is waiting on. Start it before the
// application object and call finish() before the first widget is made.
class FontConfigWarmUp {
public:
    using Loader = void (*)();
    static void loadFontConfig();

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

private:
    struct State;
    std::shared_ptr<State> m_state;
    Loader m_load;
    std::chrono::milliseconds m_patience;
    std::thread m_thread;
    bool m_finished = false;
};

} // namespace platform
