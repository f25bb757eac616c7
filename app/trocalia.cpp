// Trocalia: converts between Spanish pesetas and euros.

#include "app/application.h"
#include "converter/euro.h"
#include "platform/display.h"
#include "platform/services.h"

#include <QIcon>

int main(int argc, char** argv)
{
    platform::preferX11OnWayland();
    TApplication app(argc, argv);
    app.setTitle(QStringLiteral("Trocalia"));
    app.setWindowIcon(QIcon(QStringLiteral(":/trocalia.png")));
    app.setDesktopFileName(QStringLiteral("org.example.Trocalia"));
    try {
        app.createForm(Form1);
    } catch (...) {
        platform::showException(std::current_exception());
        return 1;
    }
    return app.run();
}
