// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the application object and the error box.
#include "app/application.h"
#include "platform/error_text.h"
#include "support/fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QEvent>

#include <gtest/gtest.h>


TEST(ErrorBox, FullStopRule)
{
    struct Case {
        const char* message;
        const char* shown;
    } cases[] = {
        {"No es posible abrir la web x.example.org. Código Error: 2",
         "No es posible abrir la web x.example.org. Código Error: 2."},
        {"Ya termina en punto.", "Ya termina en punto."},
        {"", ""},
        {"Termina en coma,", "Termina en coma,"},   // "," sorts before "."
        {"Termina en barra/", "Termina en barra/."}, // "/" sorts after "."
        {"válido", "válido."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown));
}

TEST(ErrorBox, ShownWithTheTitleAsCaption)
{
    FakeServices fakes;
    platform::showError(QString::fromUtf8("No es posible abrir la web a.example.org. Código Error: 2"));
    ASSERT_EQ(fakes.errorBox.shown.size(), 1);
    EXPECT_EQ(fakes.errorBox.shown[0].caption, "Trocalia");
    EXPECT_TRUE(fakes.errorBox.shown[0].text.endsWith("2."));
}

namespace {

// What a real error box looked like while it was up.
struct SeenBox {
    bool seen = false;
    QString text;
    QWidget* parent = nullptr;
    bool staysOnTop = false;
    QStringList buttons;
};

// Watches for the real error box, notes it and answers it, as a user would.
void answerErrorBox(SeenBox* seen)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, seen] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            *seen = {true, box->text(), box->parentWidget(),
                     bool(box->windowFlags() & Qt::WindowStaysOnTopHint), {}};
            for (QAbstractButton* b : box->buttons())
                seen->buttons << b->text().remove(u'&');
            timer->stop();
            timer->deleteLater();
            box->buttons().first()->click();
            return;
        }
    });
    timer->start(10);
}

// A window whose close fails, as a save at close can.
class FailingClose : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->accept();
        platform::showError(QStringLiteral("No se puede escribir en x.INI"));
    }
};

} // namespace

// The error box belongs to the application and stands above every window,
// also when the window it comes from is closing.
TEST(ErrorBox, TheRealBoxIsSeenEvenFromAClosingWindow)
{
    FailingClose w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    SeenBox seen;
    answerErrorBox(&seen);
    w.windowHandle()->close(); // as the window manager closes a window
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, "No se puede escribir en x.INI.");
    EXPECT_EQ(seen.parent, nullptr);
    EXPECT_TRUE(seen.staysOnTop);
    EXPECT_EQ(seen.buttons, QStringList{"Aceptar"}); // Qt's own text, in Spanish too
}
