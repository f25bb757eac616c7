// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: on Windows the window's place left by an earlier version in the Windows directory is read once, and saved to the user's application data.
#include "support/config_variable.h"
#include "support/window_fixture.h"

#include "platform/config_location.h"

#include <QFile>
#include <QTemporaryDir>

class EarlierPlace : public WindowTest {
protected:
    void SetUp() override
    {
        qputenv(kConfigVariable, config.path().toLocal8Bit());
        // The test program's file as an earlier version kept it: in the
        // Windows directory (which Wine lets its user write).
        earlier = platform::earlierLocations(QStringLiteral("widget_tests.INI")).last();
        QFile f(earlier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kEarlier);
        f.close();
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QFile::remove(earlier);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static constexpr char kEarlier[] = "[TForm1]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\n"
                                       "MinMaxPos=-1,-1,-1,-1\r\nNormPos=120,140,384,251\r\nVisible=0\r\n";
    QTemporaryDir config;
    QString earlier;
};

TEST_F(EarlierPlace, IsReadOnceAndSavedToTheApplicationData)
{
    EXPECT_EQ(window->pos(), QPoint(120, 140));
    window->move(130, 150);
    ASSERT_TRUE(window->close());
    window.reset();

    const QByteArray saved = read(config.filePath(QStringLiteral("widget_tests.INI")));
    EXPECT_TRUE(saved.contains("\nNormPos=130,150,")) << saved.toStdString();
    EXPECT_EQ(read(earlier), kEarlier); // the earlier version's file is left as it was

    // From now on the new file is the one read.
    open("es_ES");
    EXPECT_EQ(window->pos(), QPoint(130, 150));
}
