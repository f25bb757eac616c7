#include "fonts.h"

#include <QFont>
#include <QGuiApplication>

#include <condition_variable>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <system_error>

namespace platform {

struct FontConfigWarmUp::State {
    std::mutex mutex;
    std::condition_variable loaded;
    bool done = false;
    std::string family;
};

std::string FontConfigWarmUp::loadFontConfig()
{
    if (!FcInit())
        return {};
    std::string family;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (!pattern)
        return family;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            family = reinterpret_cast<const char*>(name);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

FontConfigWarmUp::FontConfigWarmUp(Loader load, std::chrono::milliseconds patience)
    : m_state(std::make_shared<State>()), m_load(load), m_patience(patience)
{
    try {
        m_thread = std::thread([state = m_state, load] {
            const sched_param idle{};
            sched_setscheduler(0, SCHED_IDLE, &idle);
            std::string family = load();
            const std::lock_guard lock(state->mutex);
            state->family = std::move(family);
            state->done = true;
            state->loaded.notify_all();
        });
    } catch (const std::system_error&) {
        // No thread to spare: finish() loads the configuration.
    }
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    finish();
    if (!m_thread.joinable())
        return;
    const bool done = [this] {
        const std::lock_guard lock(m_state->mutex);
        return m_state->done;
    }();
    // A thread still waiting for its turn ends with the process; it holds its
    // own share of the state.
    if (done)
        m_thread.join();
    else
        m_thread.detach();
}

void FontConfigWarmUp::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_thread.joinable()) {
        // Ask for ordinary priority back; only a privileged process may.
        const sched_param normal{};
        pthread_setschedparam(m_thread.native_handle(), SCHED_OTHER, &normal);
        std::unique_lock lock(m_state->mutex);
        if (m_state->loaded.wait_for(lock, m_patience, [this] { return m_state->done; })) {
            m_sansSerif = QString::fromStdString(m_state->family);
            return;
        }
    }
    m_sansSerif = QString::fromStdString(m_load());
}

void nameInstalledDefaultFamily(QGuiApplication& app, const QString& sansSerif)
{
    QFont font = QGuiApplication::font();
    if (sansSerif.isEmpty() || font.family() != QLatin1String("Sans Serif"))
        return;
    font.setFamilies({sansSerif});
    app.setFont(font);
}

} // namespace platform
