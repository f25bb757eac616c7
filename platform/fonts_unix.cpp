// SPDX-License-Identifier: GPL-3.0-or-later
// Font preparation at start-up with fontconfig: its configuration and Qt's font list loaded on a second thread.
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScopeGuard>

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace platform {

namespace {

// Runs `work` on `thread` if a thread can be had, else on this one.
void startOrRun(std::thread& thread, const std::function<void()>& work)
{
    try {
        thread = std::thread(work);
    } catch (const std::system_error&) {
        work();
    }
}

} // namespace

QString StartupFonts::sansSerifFamily()
{
    if (!FcInit())
        return {};
    QString family;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (!pattern)
        return family;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            family = QString::fromUtf8(reinterpret_cast<const char*>(name));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

StartupFonts::StartupFonts()
{
    startOrRun(m_thread, [this] { m_sansSerif = sansSerifFamily(); });
}

void StartupFonts::prepareAlongside(QGuiApplication& app, const std::function<void()>& work)
{
    join();
    nameInstalledDefaultFamily(app, m_sansSerif);
    // Qt's font database may be filled from any thread once the application
    // object exists; it is locked while it is filled.
    startOrRun(m_thread, [] { QFontDatabase::families(); });
    const QScopeGuard joined([this] { join(); });
    work();
}

} // namespace platform
