// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: title, main window, Qt's Spanish texts and the end of the session. No window of its own.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <QWidget>

#include <memory>

// The application object: holds the title and owns the main window. Errors
// reach the error box from the handler where they arise (platform::showError),
// so that nothing needs catching here.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    QString title() const { return applicationDisplayName(); }
    void setTitle(const QString& title) { setApplicationDisplayName(title); }

    // Creates the main window, titled with the application's title. If
    // building it fails, there is no main window and the failure propagates.
    template <class Window>
    Window& createMainWindow()
    {
        auto window = std::make_unique<Window>();
        Window& created = *window;
        m_mainWindow = std::move(window);
        m_mainWindow->setWindowTitle(title());
        return created;
    }

    // Shows the main window and runs the event loop until it closes.
    int run();

    // The session or the terminal ends the program (SIGTERM, SIGHUP, SIGINT):
    // the main window is closed as the user would close it, which saves its
    // placement, and the event loop ends. From then on errors (a save that
    // fails) go to standard error, not to a box that nobody would answer.
    void endSession();

private:
    std::unique_ptr<QWidget> m_mainWindow;
    // Qt's own texts (the error box's button, the edit boxes' keys) in
    // Spanish, like every text of the program.
    QTranslator m_qtSpanish;
    int m_endRequests = 0;
};
