// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: title, main window, error box and the last guard of the event loop. No window of its own.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>

// The application object: holds the title, owns the main window and is the
// last guard against an exception that leaves an event handler, showing it
// in the error box so that the event loop goes on.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    QString title() const { return applicationDisplayName(); }
    void setTitle(const QString& title) { setApplicationDisplayName(title); }

    // Creates the main window. If building it fails, `ref` stays empty and the
    // failure propagates.
    template <class Form>
    void createForm(Form*& ref)
    {
        ref = nullptr;
        auto form = std::make_unique<Form>();
        ref = form.get();
        m_mainWindow = std::move(form);
        m_forgetForm = [&ref] { ref = nullptr; };
        m_mainWindow->setWindowTitle(title());
    }

    // Shows the main window and runs the event loop until it closes.
    int run();

    bool notify(QObject* receiver, QEvent* event) override;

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
    // Empties the global reference to the main window as the window goes.
    std::function<void()> m_forgetForm;
    int m_endRequests = 0;
};
