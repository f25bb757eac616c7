// SPDX-License-Identifier: GPL-3.0-or-later
// The converter window: two amount fields kept in step, the link and the placement store. The arithmetic is conversion's.
#pragma once

#include "amount_field/amount_field.h"
#include "converter/conversion.h"
#include "converter/auto_size_label.h"
#include "placement/placement_store.h"
#include "placement/watched_window.h"

#include <QWidget>

class QFrame;

// The site named by the courtesy link.
extern const QString kSiteAddress;
extern const QString kSiteUrl;

// The converter window: two amount fields kept in step at kPesetasPerEuro.
// Each field follows a change of the locale's separators by itself.
// The field the user changes drives the other; the program's write into the
// other field is no change of the user's, so it drives nothing back.
class ConverterWindow : public placement::WatchedWindow {
    Q_OBJECT

public:
    // `placement` is how the store has the window's placement; by default the
    // system's (Qt's platforms without native windows, such as the tests'
    // offscreen one, have no system window to ask, and pass the widget's).
    explicit ConverterWindow(QWidget* parent = nullptr,
                             placement::PlacementWindowMaker placement = placement::systemPlacementWindow);
    ~ConverterWindow() override;

    // Scales the designed layout for a screen of `dpi` dots per inch; done
    // once when the window is created.
    void scaleForScreen(int dpi);

    // The window's controls, as its layout data names them.
    QFrame* amountsPanel = nullptr;
    AutoSizeLabel* pesetasLabel = nullptr;
    AutoSizeLabel* eurosLabel = nullptr;
    AutoSizeLabel* courtesyLabel = nullptr;
    AutoSizeLabel* siteLink = nullptr;
    AmountField* pesetasField = nullptr;
    AmountField* eurosField = nullptr;

    // Restores the window's place as it is shown and saves it as it closes.
    PlacementStore* placementStore = nullptr;

public slots:
    // The user changed one field: the other shows it converted.
    void pesetasEdited(Amount pesetas);
    void eurosEdited(Amount euros);
    // Opens the site in the user's browser; a failure shows an error that
    // names the site and the opener's error code.
    void openSite();

protected:
    // Once shown, the window follows its screen (followScreen).
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Moved onto a screen of another scale, the window keeps its size in
    // Qt's pixels: its native window is made that size at the new scale.
    void followScreen();
    // Writes `amount`, converted `direction`, into `to`; a result too large
    // shows the overflow error and leaves `to` as it was.
    void convert(AmountField* to, conversion::Direction direction, Amount amount);

    qreal m_shownAtScale = 0; // the scale of the screen its native size was last given for
};
