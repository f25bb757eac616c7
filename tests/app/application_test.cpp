#include "app/application.h"
#include "platform/exception.h"
#include "support/fakes.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// An object whose event handler fails, as a handler with a bug would.
class Throwing : public QObject {
public:
    QString message;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw platform::Exception(message);
        return QObject::event(e);
    }
};

} // namespace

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

TEST(ErrorBox, HandlerExceptionIsShownWithTitleAndTheLoopGoesOn)
{
    FakeServices fakes;
    platform::guarded([] {
        throw platform::Exception(QString::fromUtf8("No es posible abrir la web a.example.org. Código Error: 2"));
    });
    ASSERT_EQ(fakes.errorBox.shown.size(), 1);
    EXPECT_EQ(fakes.errorBox.shown[0].caption, "Trocalia");
    EXPECT_TRUE(fakes.errorBox.shown[0].text.endsWith("2."));

    platform::guarded([] { throw std::runtime_error("plain"); });
    EXPECT_EQ(fakes.errorBox.texts().last(), "plain.");
}

TEST(ErrorBox, ApplicationObjectIsTheLastGuard)
{
    FakeServices fakes;
    Throwing target;
    target.message = QStringLiteral("Ya termina en punto.");
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &e));
    EXPECT_EQ(fakes.errorBox.texts(), QStringList{"Ya termina en punto."});

    // And the next event is handled as usual.
    QEvent other(QEvent::User);
    target.message = QString();
    QCoreApplication::sendEvent(&target, &other);
    EXPECT_EQ(fakes.errorBox.texts(), (QStringList{"Ya termina en punto.", ""}));
}
