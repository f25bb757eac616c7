// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the system's reason for a failed write, in the user's language and with all its letters.
#include "platform/console.h"

#include "support/printers.h"
#include "support/scoped_variable.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The C library keeps, and never frees, the list of folders LOCPATH names
// each time it makes a locale from it (newlocale): no leak of the program's,
// which meets no LOCPATH but this test's. The leak checker is told not to
// count what is allocated meanwhile.
class LocalesFromLocpath {
public:
#if defined(__SANITIZE_ADDRESS__)
    LocalesFromLocpath() { __lsan_disable(); }
    ~LocalesFromLocpath() { __lsan_enable(); }
#endif
};


} // namespace

// A Spanish system: the reason comes in Spanish, "ó" and all, although the
// program itself never set its locale's character set.
TEST(SystemReason, InTheUsersLanguageWithItsLetters)
{
    QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    // The Spanish locale compiled for this test alone (Debian's "locales"),
    // with the C library's Spanish texts ("libc-l10n").
    ASSERT_EQ(QProcess::execute(QStringLiteral("localedef"),
                                {QStringLiteral("-i"), QStringLiteral("es_ES"), QStringLiteral("-f"),
                                 QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("es_ES.UTF-8"))}),
              0);
    const ScopedVariable path("LOCPATH", QFile::encodeName(locales.path()));
    [[maybe_unused]] const LocalesFromLocpath unleaked;
    {
        const ScopedVariable all("LC_ALL", "es_ES.UTF-8");
        EXPECT_EQ(platform::systemReason(EBADF), QString::fromUtf8("Descriptor de fichero erróneo"));
        EXPECT_EQ(platform::writeFailureMessage(ENOSPC),
                  QString::fromUtf8("trocalia: no se puede escribir en la salida estándar: "
                                    "No queda espacio en el dispositivo\n"));
    }
    const ScopedVariable all("LC_ALL", "C");
    EXPECT_EQ(platform::systemReason(EBADF), "Bad file descriptor");
    const ScopedVariable unknown("LC_ALL", "xx_YY.UTF-8");
    EXPECT_EQ(platform::systemReason(EBADF), "Bad file descriptor") << "a locale the system lacks: its own words";
}

// Bytes read as text and written back are the bytes they were, whether they
// are UTF-8 or not (a Latin-1 folder name, a lone continuation byte, a cut
// character), so that a file name read from the system opens as itself; a
// byte that is no character reads as one that printable() can name.
TEST(InputBytes, GoBackToTheBytesTheyWereReadFrom)
{
    const struct Case {
        const char* what;
        QByteArray bytes;
        const char16_t* printed; // printable() of the text read
    } cases[] = {
        {"UTF-8", QByteArray("/tmp/c\xC3\xB3" "digo/\xE2\x82\xAC"), u"/tmp/código/€"},
        {"a Latin-1 byte", QByteArray("/tmp/c\xF3" "digo"), u"/tmp/c\\xf3digo"},
        {"a lone continuation byte", QByteArray("a\x80" "b"), u"a\\x80b"},
        {"a character cut short", QByteArray("a\xE2\x82"), u"a\\xe2\\x82"},
        {"outside Unicode's planes", QByteArray("\xF4\x90\x80\x80"), u"\\xf4\\x90\\x80\\x80"},
        {"a character beyond the first plane", QByteArray("\xF0\x9F\x98\x80"), u"\U0001F600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = platform::fromInputBytes(c.bytes);
        EXPECT_EQ(platform::printable(text), QString::fromUtf16(c.printed));
        EXPECT_EQ(platform::toInputBytes(text), c.bytes);
    }
}
