// SPDX-License-Identifier: GPL-3.0-or-later
// For the Windows smoke test: the converter window and, beside it, a window with plain edit boxes where its fields are, to compare their frames on the screen.
//
// Prints, once both windows are shown, a line for each field and each plain
// edit box: "pesetas|euros|plain-pesetas|plain-euros X Y W H", in the screen's
// pixels; then runs until both windows are closed. The plain boxes have the
// fields' font, text margins and alignment, and a plain tool button where
// the field has its calculator button, all drawn by the application's style.
#include "app/application.h"
#include "converter/converter_window.h"
#include "platform/fonts.h"
#include "support/config_variable.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>

#include <windows.h>

namespace {

// Where `w` is on the screen, in its pixels: its window's client area as
// Windows has it, and the widget's place in it at the window's scale.
void say(const char* name, QWidget* w)
{
    POINT client{0, 0};
    ClientToScreen(reinterpret_cast<HWND>(w->window()->winId()), &client);
    const QPoint in = w->mapTo(w->window(), QPoint(0, 0));
    const qreal dpr = w->devicePixelRatio();
    std::printf("%s %d %d %d %d\n", name, int(client.x + qRound(in.x() * dpr)), int(client.y + qRound(in.y() * dpr)),
                qRound(w->width() * dpr), qRound(w->height() * dpr));
}

QLineEdit* plainLike(AmountField* field, QWidget* window)
{
    auto* plain = new QLineEdit(window);
    plain->setGeometry(QRect(field->mapTo(field->window(), QPoint(0, 0)), field->size()));
    plain->setFont(field->font());
    plain->setTextMargins(field->textMargins());
    plain->setAlignment(field->alignment());
    QToolButton* button = field->calculatorButton();
    auto* plainButton = new QToolButton(plain);
    plainButton->setGeometry(button->geometry());
    plainButton->setIcon(button->icon());
    plainButton->setIconSize(button->iconSize());
    plainButton->setFocusPolicy(Qt::NoFocus);
    return plain;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    qputenv(kConfigVariable, config.path().toLocal8Bit());
    Application app(argc, argv);
    app.setTitle(QStringLiteral("Trocalia"));
    int status = 0;
    platform::StartupFonts().prepareAlongside(app, [&] {
        ConverterWindow window;
        window.setWindowTitle(QStringLiteral("Trocalia"));
        QWidget plainWindow;
        plainWindow.setWindowTitle(QStringLiteral("Marcos"));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            status = 1;
            return;
        }
        // Once the window is laid out, its buttons placed.
        plainWindow.setFixedSize(window.size());
        QLineEdit* plainPesetas = plainLike(window.pesetasField, &plainWindow);
        QLineEdit* plainEuros = plainLike(window.eurosField, &plainWindow);
        plainWindow.move(window.frameGeometry().right() + 40, window.y());
        plainWindow.show();
        if (!QTest::qWaitForWindowExposed(&plainWindow)) {
            status = 1;
            return;
        }
        QTest::qWait(500);
        say("pesetas", window.pesetasField);
        say("euros", window.eurosField);
        say("plain-pesetas", plainPesetas);
        say("plain-euros", plainEuros);
        std::fflush(stdout);
        QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
        status = app.exec();
    });
    return status;
}
