// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux the window's code is a Qt plug-in beside the program, loaded only when a window is wanted.
#include "app/window_main.h"

#include "platform/console.h"
#include "platform/program_file.h"
#include "platform/program_name.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where the module may be, in the order it is looked for: beside the program
// (its build folder, or a copy kept together with its module), where the
// installation puts it as seen from the program's folder (an installation
// moved whole), and the installation's own place (a copied or renamed
// program). All are found from the program file itself, never from the
// environment or the current folder; where the program file is not known,
// the installation's own place alone.
QStringList modulePlaces()
{
    const QString installed = QStringLiteral(TROCALIA_WINDOW_MODULE_INSTALLED);
    const QString program = platform::programFile();
    if (!program.startsWith(u'/'))
        return {installed};
    const QString folder = program.left(program.lastIndexOf(u'/'));
    QStringList places{folder + QStringLiteral("/" TROCALIA_WINDOW_MODULE_NAME),
                       folder + QStringLiteral("/" TROCALIA_WINDOW_MODULE)};
    if (!places.contains(installed))
        places << installed;
    return places;
}

void say(const QString& text)
{
    platform::writeText(stderr, platform::programMessage(text + u'\n'));
}

// Points `loader` at the module at `path` (its bytes). Qt names files as
// UTF-8 text; a module in a folder whose name is not (a Latin-1 name from an
// old archive) is reached through the folder opened here by its bytes, as
// the process's own link to it under /proc. Qt looks for a plug-in named
// without a folder in its library paths only, and takes such a name as it
// is, without resolving it back to the folder's real name. `folder` keeps
// the folder open until the module is loaded.
void pointAt(QPluginLoader& loader, const QByteArray& path, int& folder)
{
    if (QFile::encodeName(QFile::decodeName(path)) == path) {
        loader.setFileName(QFile::decodeName(path));
        return;
    }
    const qsizetype slash = path.lastIndexOf('/');
    folder = ::open(path.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const QStringList paths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({QStringLiteral("/proc/self/fd/%1").arg(folder)});
    loader.setFileName(QFile::decodeName(path.mid(slash + 1)));
    // Qt's own plug-ins (the window system's, the style's) are looked for
    // where they always are.
    QCoreApplication::setLibraryPaths(paths);
}

} // namespace

int runWindow(int argc, char** argv)
{
    const QStringList places = modulePlaces();
    QString found;
    struct stat st {};
    for (const QString& place : places) {
        if (::stat(platform::toInputBytes(place).constData(), &st) == 0) {
            found = place;
            break;
        }
    }
    if (found.isEmpty()) {
        say(QStringLiteral("no se encuentra el código de la ventana; se ha buscado en %1")
                .arg(platform::printable(places.join(QStringLiteral(", ")))));
        return 1;
    }
    // Only a regular file is read: a FIFO at its place would be waited on.
    if (!S_ISREG(st.st_mode)) {
        say(QStringLiteral("el código de la ventana está dañado (%1); vuelva a instalar el programa")
                .arg(platform::printable(found)));
        return 1;
    }
    // Qt reads the module's headers before it loads it: one cut short (a
    // full disk while it was installed or copied), for another kind of
    // computer or built for another Qt is refused, with Qt's reason, instead
    // of being mapped. Every symbol is bound as it loads: the module takes
    // the shared layers from the program, and one it does not find there is
    // said now, not when the window first calls it.
    // (Said once, below, with Qt's reason: not also as Qt's own warning.)
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.plugin.loader.warning=false"));
    QPluginLoader loader;
    loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    int folder = -1;
    pointAt(loader, platform::toInputBytes(found), folder);
    auto* const entry = qobject_cast<WindowEntry*>(loader.instance());
    if (folder >= 0)
        ::close(folder);
    QLoggingCategory::setFilterRules(QString());
    if (!entry) {
        QString why = loader.isLoaded() ? QStringLiteral("Es otro módulo de Qt, no el de la ventana.") : loader.errorString();
        if (!loader.fileName().isEmpty())
            why.replace(loader.fileName(), found);
        if (!why.endsWith(u'.'))
            why += u'.';
        say(QStringLiteral("no se puede usar el código de la ventana (%1); vuelva a instalar el programa. %2")
                .arg(platform::printable(found), platform::printable(why)));
        return 1;
    }
    // The module stays loaded to the end: its objects live until the program ends.
    return entry->run(argc, argv);
}
