// SPDX-License-Identifier: GPL-3.0-or-later
// Announcing a change of the user's locale to every widget, as the system makes it.
#pragma once

class QApplication;

namespace platform {

// Makes a change of the user's regional settings reach every widget as a
// QEvent::LocaleChange, and with it a LocaleChange sent to the application.
// Qt does both itself on Linux; on Windows it leaves them to the settings
// message (WM_SETTINGCHANGE, "intl"), which this watches.
void watchLocaleChanges(QApplication& app);

} // namespace platform
