// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: its translations, screen-reader factories and the end of the session.
#include "app/application.h"

#include "converter/auto_size_label_accessible.h"
#include "platform/console.h"
#include "platform/locale_watch.h"
#include "platform/end_requests.h"
#include "platform/program_name.h"
#include "platform/services.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QLocale>
#include <QWidget>

#include <cstdio>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Qt's own Spanish texts: carried inside the program where it was built
    // to (Windows), else Qt's installed ones.
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    if (m_qtSpanish.load(spanish, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/translations"))
        || m_qtSpanish.load(spanish, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtSpanish);
    // Screen readers see the link as what it is; the amount fields are Qt's
    // own edit boxes to them, named by their labels.
    QAccessible::installFactory(labelAccessible);
    // The fields follow a change of the user's separators.
    platform::watchLocaleChanges(*this);
    // The handlers themselves are installed by main(), before anything else.
    new platform::EndRequests([this] { endSession(); }, this);
}

namespace {

// While the program ends by a signal nobody is there to answer an error box,
// and one would keep the program from ending: errors go to standard error.
class StandardErrorBox final : public platform::ErrorBox {
public:
    void show(const QString&, const QString& text) override
    {
        platform::writeText(stderr, platform::programMessage(text) + u'\n');
        std::fflush(stderr);
    }
};

} // namespace

void Application::endSession()
{
    static StandardErrorBox toStandardError;
    platform::setServices({&toStandardError, nullptr, nullptr});
    if (++m_endRequests == 1 && m_mainWindow && m_mainWindow->isVisible())
        m_mainWindow->close();
    quit();
}

Application::~Application()
{
    // The window goes before the application object, which it still needs.
    m_mainWindow.reset();
}

int Application::run()
{
    if (!m_mainWindow)
        return 0;
    m_mainWindow->show();
    return exec();
}
