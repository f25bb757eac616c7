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
