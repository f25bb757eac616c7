// SPDX-License-Identifier: GPL-3.0-or-later
// Restoring and saving a window's place through the INI file.
#include "placement/placement_store.h"

#include "placement/placement_words.h"
#include "placement/restore_rule.h"
#include "placement/stored_names.h"
#include "placement/watched_window.h"
#include "platform/config_location.h"
#include "platform/ini_file.h"
#include "platform/program_file.h"
#include "platform/services.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QFileInfo>
#include <QWidget>

#include <utility>

using placement::PlacementRecord;
using placement::WindowState;

// The store becomes a child of the window, so it is deleted with it and needs no owner of its own.
// A null `placement` selects the system's own, so `m_placement` is always set before the first
// event arrives.
PlacementStore::PlacementStore(QWidget* window, std::unique_ptr<placement::PlacementWindow> placement)
    : QObject(window), m_window(window), m_placement(std::move(placement))
{
    if (!m_placement)
        m_placement = placement::systemPlacementWindow(window);
    m_window->installEventFilter(this);
    // With `this` as the connection's context, Qt drops the connection when the store is
    // destroyed.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { commitData(); });
}

void PlacementStore::commitData()
{
    saveOrSay();
}

void PlacementStore::saveOrSay()
{
    if (const auto failed = save())
        platform::showError(*failed);
}

PlacementStore::~PlacementStore()
{
    m_window->removeEventFilter(this);
}

QString PlacementStore::iniFileName() const
{
    if (!m_iniFileName.isEmpty())
        return m_iniFileName;
    return placement_rules::iniFileName(platform::programFile());
}

QString PlacementStore::iniPath() const
{
    return platform::configDirectory() + u'/' + iniFileName();
}

QString PlacementStore::readPath() const
{
    // Until this version first saves, the place an earlier version left
    // where it kept the file is read; the save goes to iniPath().
    const QString path = iniPath();
    if (QFileInfo::exists(path))
        return path;
    // The first earlier location that holds a file wins. Once a save has created `iniPath()`, the
    // test above answers first and these are no longer looked at.
    for (const QString& earlier : platform::earlierLocations(iniFileName()))
        if (QFileInfo::exists(earlier))
            return earlier;
    return path;
}

QString PlacementStore::iniSection() const
{
    return m_iniSection.isEmpty() ? QString(stored_names::kConverterWindowSection) : m_iniSection;
}

bool PlacementStore::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_window)
        return false;
    if (e->type() == placement::WatchedWindow::showingEvent()) {
        // Placed before the window system has a window for it; what needs
        // that window (the maximised position) follows as it is shown.
        restore();
        m_restoredBeforeShow = true;
    } else if (e->type() == QEvent::Show && !e->spontaneous()) {
        // Reading the flag also clears it, so a later show without a new showing event restores in
        // full. Spontaneous shows come from the window system and move nothing.
        if (std::exchange(m_restoredBeforeShow, false))
            adjustMaximizedPosition();
        else
            restore();
    } else if (e->type() == QEvent::Close) {
        // The window's own close handling first; a close it allows is saved.
        static_cast<QObject*>(m_window)->event(e);
        if (e->isAccepted())
            saveOrSay();
        // Returning true stops Qt from delivering the close to the window a second time.
        return true;
    } else if (e->type() == placement::WatchedWindow::destroyingEvent()) {
        // A close that was saved has set `m_saved`, so destruction does not save again; a window
        // destroyed without a close, or whose save failed, is saved here.
        if (!m_saved) {
            m_destroying = true;
            saveOrSay();
            m_destroying = false;
        }
    }
    return false;
}

std::optional<QString> PlacementStore::save()
{
    // Before the first restore there is nothing to keep: saving now would overwrite the stored
    // place with the window's initial one. The answer is the same as for success, but `m_saved`
    // stays false.
    if (!m_restored)
        return std::nullopt;
    platform::IniFile ini(iniPath(), iniFileName());
    ini.load();
    const PlacementRecord r = m_placement->placement();
    // A minimised program is recorded through its main window, whose own record may still say it
    // is normal.
    int showCmd = r.showCmd;
    if (m_placement->isMainWindow() && m_placement->isApplicationMinimized())
        showCmd = placement::kShowMinimized;
    // A normal size nobody measured is not written: what was read stays.
    const bool guessedSize = m_readNormPos && !m_placement->isNormalFrameMeasured();
    const auto keys = placement_rules::saveKeys(kLayoutVersion, r, showCmd, m_placement->screenPixelsPerInch(),
                                                m_placement->screenSize(), m_destroying,
                                                guessedSize ? m_readNormPos : std::nullopt);
    const QString section = iniSection();
    for (const auto& k : keys)
        ini.write(section, k.name, k.value);
    if (auto failed = ini.save()) // all keys at once, or none
        return failed;
    m_saved = true;
    return std::nullopt;
}

void PlacementStore::restore()
{
    using namespace placement_rules;
    // A new restore makes the last save stale, so destruction will save again unless another save
    // completes first.
    m_saved = false;
    m_readNormPos.reset();
    platform::IniFile ini(readPath(), iniFileName());
    ini.load();
    const QString section = iniSection();
    const auto readInt = [&](const QString& key, std::int32_t fallback) {
        return parseInt(ini.read(section, key)).value_or(fallback);
    };

    // A missing version reads as 0, which satisfies a layout version of 0, so an absent file also
    // passes and the restore rule places the window.
    if (readInt(stored_names::kFormVersion, 0) >= kLayoutVersion) {
        PlacementRecord r = m_placement->placement();
        if (!m_placement->isVisible())
            r.showCmd = placement::kHide; // applying must not show the window early

        r.flags = readInt(stored_names::kFlags, r.flags);
        const StoredPosition stored = readStoredPosition(
            [&](const QString& key) { return ini.read(section, key); }, m_placement->screenSize());
        // `r` goes in as the current record, so the flags and the hidden show command set above
        // carry over into whatever the rule applies.
        const WindowNow now{r,
                            m_placement->frameGeometry(),
                            m_placement->isSizeable(),
                            m_placement->screenPixelsPerInch(),
                            m_placement->screens(),
                            m_placement->isFrameKnown(),
                            m_placement->titleBarHeight()};
        // For a window of fixed size 300x150 at 50,50 with its frame known, a stored "100,200" at
        // the same density gives the rectangle 100,200 to 400,350, if its title bar meets a
        // monitor.
        const Restore restored = placement_rules::restore(stored, now);
        if (restored.applied)
            m_placement->setPlacement(*restored.applied);
        // A place used but never seen at its size is written back as read;
        // one not used (another density, a monitor that is gone) is not.
        if (restored.storedPlaceTaken && !restored.sizeMeasured)
            m_readNormPos = stored.normPos;

        bool minimizing = false;
        const WindowState state = stateForShowCmd(readInt(stored_names::kShowCmd, 0));
        // A main window is first marked normal, then the whole program is minimised from the event
        // loop, after this restore has finished. Another window stored as minimised just takes
        // that state.
        if (state == WindowState::Minimized && m_placement->isMainWindow()) {
            m_placement->setStateQuietly(WindowState::Normal);
            m_placement->postMinimizeApplication();
            minimizing = true;
        } else {
            m_placement->setState(state);
        }
        if (!minimizing)
            m_placement->repaintNow();
    }
    // Set even when the version check fails, since this is what allows `save()` to write.
    m_restored = true;
    adjustMaximizedPosition();
}

void PlacementStore::adjustMaximizedPosition()
{
    // A restore made before the show stops here; the Show event calls this again once the window
    // has a handle.
    if (!m_placement->hasHandle())
        return;
    PlacementRecord r = m_placement->placement();
    if (!m_placement->isVisible())
        r.showCmd = placement::kHide;
    const QSize border = m_placement->borderMetrics();
    // The maximised window is shifted out by its border, replacing any maximised position read
    // from the file: a border of 4x4 gives -4,-4.
    r.maxX = -border.width();
    r.maxY = -border.height();
    m_placement->setPlacement(r);
}
