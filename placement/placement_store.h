// SPDX-License-Identifier: GPL-3.0-or-later
// The placement store: restores a window's place as it is shown and saves it as it closes. The file's keys and words are placement_words.h's.
#pragma once

#include "placement/placement_window.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// Remembers where its window was: restores the stored placement as the window
// is shown (a WatchedWindow before the window system makes its window), saves it when the window may close and, if no save has completed
// since the restore, once more as the window is destroyed. The placement goes
// to an INI file in the user's configuration directory ($XDG_CONFIG_HOME, by
// default ~/.config; %APPDATA% on Windows), named after the executable:
// trocalia.INI.
//
// The store watches the window's events; nothing calls it. It never refuses a
// close and never erases keys. Errors go to the error box.
class PlacementStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString iniFileName MEMBER m_iniFileName)
    Q_PROPERTY(QString iniSection MEMBER m_iniSection)

public:
    // Watches `window`. `placement` is how the placement is read and applied; by
    // default the window itself.
    explicit PlacementStore(QWidget* window, std::unique_ptr<placement::PlacementWindow> placement = {});
    ~PlacementStore() override;

    void restore();
    // Writes the window's place; answers the message to show when the file
    // cannot be written (nothing is then written).
    [[nodiscard]] std::optional<QString> save();
    // The session manager asks, before the session ends, that the program
    // keep what it would keep on closing: the placement is saved as at a
    // close, and the window stays as it is (the log-out may be called off).
    void commitData();

    // The file's bare name and where it lives.
    QString iniFileName() const;
    QString iniPath() const;
    // Where a restore reads: iniPath(), or while nothing is there the file an
    // earlier version left elsewhere (the Windows directory), if any.
    QString readPath() const;
    QString iniSection() const;

    bool isRestored() const { return m_restored; }
    bool isSaved() const { return m_saved; }
    placement::PlacementWindow& placementWindow() { return *m_placement; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void adjustMaximizedPosition();
    // Saves, and shows in the error box why a save failed.
    void saveOrSay();

    QWidget* m_window;
    std::unique_ptr<placement::PlacementWindow> m_placement;
    QString m_iniFileName;
    QString m_iniSection;
    // The layout version written as FormVersion; a file of an older layout
    // is not restored.
    static constexpr int kLayoutVersion = 0;
    bool m_restored = false;
    bool m_saved = false;
    bool m_destroying = false;
    bool m_restoredBeforeShow = false; // restored as the window was about to be made, for this show
    // The normal place as read, while the size a restore gave the window is
    // a guess: written back as it was until the window is seen normal.
    std::optional<QString> m_readNormPos;
};
