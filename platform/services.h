// SPDX-License-Identifier: GPL-3.0-or-later
// The seams by which the program reaches outside itself: error box, beep, URL opener. Fakes stand in for them in tests.
#pragma once

#include <QString>

#include <functional>

// Everything by which the program reaches outside itself (the error box, the
// beep, the URL opener) goes through these small interfaces, so that
// tests can put recording fakes in their place.
namespace platform {

class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // Shows `text` modally with the error icon and one OK button.
    virtual void show(const QString& caption, const QString& text) = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// Asks the desktop to open a web address in the user's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens `url`, handed over as one argument and never through a shell.
    // Does not wait for the browser. If opening fails, now or later,
    // `failed` is called with a decimal error code, as an event handler.
    virtual void open(const QString& url, std::function<void(unsigned code)> failed) = 0;
};

struct Services {
    ErrorBox* errorBox = nullptr;
    Beeper* beeper = nullptr;
    UrlOpener* urlOpener = nullptr;
};

// The services in use. Until the application object installs others, these
// are the real ones.
const Services& services();
void setServices(const Services& s);

// Installs `s` for its own lifetime and puts the previous services back after.
class ScopedServices {
public:
    explicit ScopedServices(const Services& s) : m_previous(services()) { setServices(s); }
    ~ScopedServices() { setServices(m_previous); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services m_previous;
};

inline void beep() { services().beeper->beep(); }

// Shows `message` in the error box, captioned with the application's title:
// the one way a failure reaches the user, called by the handler where it
// arises. The text is errorBoxText(message). A press of the pointer that led
// to the error ends with the box: whatever holds the pointer lets it go, a
// pushed button comes up without clicking, and the rest of the press (its
// release, a context menu) does nothing.
void showError(const QString& message);

} // namespace platform
