// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux the window's code is a module beside the program, loaded only when a window is wanted.
#include "app/window_main.h"

#include "app/command_line.h"

#include "platform/console.h"
#include "platform/program_name.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

// Where the module is: beside the program in its build folder, else where
// the installation puts it (TROCALIA_WINDOW_MODULE, from the program's folder).
// Both are found from the program file itself, never from the environment
// or the current folder: where the program file is not known, the
// installation's own place.
QByteArray modulePath()
{
    const QFileInfo program(command_line::programFile());
    if (!program.isAbsolute())
        return QByteArrayLiteral(TROCALIA_WINDOW_MODULE_INSTALLED);
    const QString folder = program.absolutePath();
    const QString beside = folder + QStringLiteral("/" TROCALIA_WINDOW_MODULE_NAME);
    if (QFileInfo::exists(beside))
        return QFile::encodeName(beside);
    return QFile::encodeName(folder + QStringLiteral("/" TROCALIA_WINDOW_MODULE));
}

} // namespace

int runWindow(int argc, char** argv)
{
    const QByteArray path = modulePath();
    void* module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    using Main = int (*)(int, char**);
    const auto main = module ? reinterpret_cast<Main>(::dlsym(module, "trocalia_window_main")) : nullptr;
    if (!main) {
        const char* why = ::dlerror();
        platform::writeText(stderr, platform::programMessage(
                                        QStringLiteral("no se puede cargar la ventana (%1)\n")
                                            .arg(QString::fromLocal8Bit(why ? why : path.constData()))));
        return 1;
    }
    // The module stays loaded to the end: its objects live until the program ends.
    return main(argc, argv);
}
