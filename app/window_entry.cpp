// SPDX-License-Identifier: GPL-3.0-or-later
// The window module's entry, as the program finds it through Qt's plug-in loader.
#include "app/window_main.h"

#include <QObject>

// The one object of the module, made by Qt when the program asks for it.
class WindowModuleEntry : public QObject, public WindowEntry
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TROCALIA_WINDOW_ENTRY_IID)
    Q_INTERFACES(WindowEntry)

public:
    int run(int argc, char** argv) override { return windowMain(argc, argv); }
};

#include "window_entry.moc"
