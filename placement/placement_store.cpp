// SPDX-License-Identifier: GPL-3.0-or-later
// Restoring and saving a window's place through the INI file.
#include "placement/placement_store.h"

#include "placement/placement_rules.h"
#include "placement/stored_names.h"
#include "placement/watched_window.h"
#include "platform/ini_file.h"
#include "platform/services.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStandardPaths>
#include <QWidget>

using placement::PlacementRecord;
using placement::WindowState;

PlacementStore::PlacementStore(QWidget* form, std::unique_ptr<placement::PlacementWindow> window)
    : QObject(form), m_form(form), m_window(std::move(window))
{
    if (!m_window)
        m_window = std::make_unique<placement::WidgetPlacementWindow>(form);
    m_form->installEventFilter(this);
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { commitData(); });
}

void PlacementStore::commitData()
{
    if (m_active)
        platform::guarded([this] { save(); });
}

PlacementStore::~PlacementStore()
{
    m_form->removeEventFilter(this);
}

QString PlacementStore::iniFileName() const
{
    if (!m_iniFileName.isEmpty())
        return m_iniFileName;
    return placement_rules::iniFileName(QCoreApplication::applicationFilePath());
}

QString PlacementStore::iniPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
           + iniFileName();
}

QString PlacementStore::iniSection() const
{
    return m_iniSection.isEmpty() ? QString(stored_names::kConverterWindowSection) : m_iniSection;
}

bool PlacementStore::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_form)
        return false;
    if (e->type() == QEvent::Show && !e->spontaneous()) {
        if (m_active)
            platform::guarded([this] { restore(); });
    } else if (e->type() == QEvent::Close) {
        // The window's own close handling first; a close it allows is saved.
        static_cast<QObject*>(m_form)->event(e);
        if (e->isAccepted() && m_active)
            platform::guarded([this] { save(); });
        return true;
    } else if (e->type() == placement::WatchedWindow::destroyingEvent()) {
        if (m_active && !m_saved) {
            m_destroying = true;
            platform::guarded([this] { save(); });
            m_destroying = false;
        }
    }
    return false;
}

void PlacementStore::save()
{
    if (!m_restored)
        return;
    platform::IniFile ini(iniPath(), iniFileName());
    ini.load();
    const PlacementRecord r = m_window->placement();
    int showCmd = r.showCmd;
    if (m_window->isMainWindow() && m_window->isApplicationMinimized())
        showCmd = placement::kShowMinimized;
    // A normal size nobody measured is not written: what was read stays.
    const bool guessedSize = m_readNormPos && !m_window->isNormalFrameMeasured();
    const auto keys = placement_rules::saveKeys(m_version, r, showCmd, m_window->screenPixelsPerInch(),
                                                m_window->screenSize(), m_destroying,
                                                guessedSize ? m_readNormPos : std::nullopt);
    const QString section = iniSection();
    for (const auto& k : keys)
        ini.write(section, k.name, k.value);
    ini.save(); // all keys at once, or none
    m_saved = true;
}

void PlacementStore::restore()
{
    using namespace placement_rules;
    m_saved = false;
    m_readNormPos.reset();
    platform::IniFile ini(iniPath(), iniFileName());
    ini.load();
    const QString section = iniSection();
    const auto readInt = [&](const QString& key, std::int32_t fallback) {
        return parseInt(ini.read(section, key)).value_or(fallback);
    };
    // The key for this screen size first, else the plain one.
    const QString suffix = sizeSuffix(m_window->screenSize());
    const auto readSized = [&](const QString& key) {
        const QString sized = ini.read(section, key + suffix);
        return sized.isEmpty() ? ini.read(section, key) : sized;
    };

    if (readInt(stored_names::kFormVersion, 0) >= m_version) {
        PlacementRecord r = m_window->placement();
        if (!m_window->isVisible())
            r.showCmd = placement::kHide; // applying must not show the window early

        r.flags = readInt(stored_names::kFlags, r.flags);
        StoredPosition stored;
        stored.minMaxPos = readSized(stored_names::kMinMaxPos);
        stored.normPos = readSized(stored_names::kNormPos);
        stored.pixelsPerInch = parseInt(ini.read(section, stored_names::kPixelsPerInch));
        const WindowNow now{r,
                            m_window->frameGeometry(),
                            m_window->isSizeable(),
                            m_window->screenPixelsPerInch(),
                            m_window->screens(),
                            m_window->isFrameKnown(),
                            m_window->titleBarHeight()};
        if (const auto placed = restoredPosition(stored, now))
            m_window->setPlacement(*placed);
        if (!restoredSizeMeasured(stored, now) && !stored.normPos.isEmpty())
            m_readNormPos = stored.normPos;

        bool minimizing = false;
        const WindowState state = stateForShowCmd(readInt(stored_names::kShowCmd, 0));
        if (state == WindowState::Minimized && m_window->isMainWindow()) {
            m_window->setStateQuietly(WindowState::Normal);
            m_window->postMinimizeApplication();
            minimizing = true;
        } else {
            m_window->setState(state);
        }
        if (!minimizing)
            m_window->repaintNow();
    }
    m_restored = true;
    adjustMaximizedPosition();
}

void PlacementStore::adjustMaximizedPosition()
{
    if (!m_window->hasHandle())
        return;
    PlacementRecord r = m_window->placement();
    if (!m_window->isVisible())
        r.showCmd = placement::kHide;
    const QSize border = m_window->borderMetrics();
    r.maxX = -border.width();
    r.maxY = -border.height();
    m_window->setPlacement(r);
}
