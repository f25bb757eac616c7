// SPDX-License-Identifier: GPL-3.0-or-later
// The converter window and its handlers.
#include "converter/converter_window.h"

#include "amount_rules/edit_rules.h"
#include "converter/conversion.h"
#include "converter/layout_scaling.h"
#include "platform/fonts.h"
#include "platform/locale_separators.h"
#include "platform/services.h"
#include "ui_converter_window.h"

#include <QFontMetrics>
#include <QScreen>
#include <QWindow>


const QString kSiteAddress = QStringLiteral(TROCALIA_SITE_ADDRESS);
const QString kSiteUrl = QStringLiteral("http://") + kSiteAddress;

ConverterWindow::ConverterWindow(QWidget* parent, placement::PlacementWindowMaker placement) : WatchedWindow(parent)
{
    Ui_ConverterWindow ui;
    ui.setupUi(this);
    platform::applyDesignedFontHeights(this);
    amountsPanel = ui.amountsPanel;
    pesetasLabel = ui.pesetasLabel;
    eurosLabel = ui.eurosLabel;
    courtesyLabel = ui.courtesyLabel;
    siteLink = ui.siteLink;
    pesetasField = ui.pesetasField;
    eurosField = ui.eurosField;
    // The window's own font, 11 pixels high, is set once its controls exist:
    // set before them, each edit box would first lay out its text in it and so
    // load a font that nothing in the window shows.
    QFont windowFont(QStringLiteral("Liberation Sans"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    siteLink->setText(kSiteAddress);
    for (AutoSizeLabel* label : {pesetasLabel, eurosLabel, courtesyLabel, siteLink})
        label->loaded();
    connect(pesetasField, &AmountField::valueEdited, this, &ConverterWindow::pesetasEdited);
    connect(eurosField, &AmountField::valueEdited, this, &ConverterWindow::eurosEdited);
    connect(siteLink, &AutoSizeLabel::clicked, this, &ConverterWindow::openSite);

    // A single fixed border that offers no sizing, and no maximise button.
    // (The fixed-size hint is what gives that border on Windows; a window
    // manager learns it from the fixed size.)
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    if (QScreen* s = screen())
        scaleForScreen(qRound(s->logicalDotsPerInchY()));
    move(0, 0);
    placementStore = new PlacementStore(this, placement(this));
}

ConverterWindow::~ConverterWindow() = default;

void ConverterWindow::scaleForScreen(int dpi)
{
    using namespace layout_scaling;
    setFixedSize(size());
    if (dpi == kDesignDpi || dpi <= 0)
        return;
    platform::setFontPixelHeight(this, fontHeightAt(font().pixelSize(), dpi));
    const Ratio r = layoutRatio(QFontMetrics(font()).height());
    if (r.isIdentity())
        return;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        w->setGeometry(r(g.x()), r(g.y()), r(g.width()), r(g.height()));
        if (w->font().pixelSize() > 0) {
            QFont f = w->font();
            f.setPixelSize(r(f.pixelSize()));
            w->setFont(f);
        }
    }
    setFixedSize(r(width()), r(height()));
}

bool ConverterWindow::event(QEvent* e)
{
    const bool handled = placement::WatchedWindow::event(e);
    // Shown, it has the size it was made with at its screen's scale; from
    // then on a move to a screen of another scale is followed.
    if (e->type() == QEvent::Show && m_shownAtScale == 0) {
        if (QWindow* w = windowHandle()) {
            m_shownAtScale = w->devicePixelRatio();
            connect(w, &QWindow::screenChanged, this, &ConverterWindow::followScreen, Qt::UniqueConnection);
            w->installEventFilter(this);
        }
    }
    return handled;
}

bool ConverterWindow::eventFilter(QObject* watched, QEvent* e)
{
    // First on the screen, perhaps on another monitor than Qt made it for
    // (its place restored there): it takes that monitor's scale.
    if (e->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &ConverterWindow::followScreen, Qt::QueuedConnection);
    }
    return placement::WatchedWindow::eventFilter(watched, e);
}

// Qt keeps a window's native size when it moves onto a screen of another
// scale (from a monitor at 1 to one at 2, say): drawn at the new scale, a
// fixed-size window would show a part of itself. Its size, the same in Qt's
// pixels, is given again at the new scale, with the fixed size the window
// manager is told. Only a window that is on the screen moves so: one put on
// its screen before it is first shown is made at that screen's scale.
void ConverterWindow::followScreen()
{
    QWindow* w = windowHandle();
    // Before it is first on the screen a window manager may have it pass
    // through other screens (one that reparents it at its own place first):
    // Qt gives it its size for the screen it ends on by itself.
    if (!w || !w->isExposed() || w->devicePixelRatio() == m_shownAtScale)
        return;
    m_shownAtScale = w->devicePixelRatio();
    const QSize fixed = size();
    w->setMinimumSize(QSize(0, 0));
    w->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    w->resize(fixed);
    w->setMinimumSize(fixed);
    w->setMaximumSize(fixed);
}

// Runs on the user's own changes of a field (valueEdited), never on the
// program's writes: the field written here tells nobody, so nothing converts
// back, whichever window is active.
void ConverterWindow::convert(AmountField* to, conversion::Direction direction, Amount amount)
{
    const auto converted = conversion::convert(direction, amount);
    if (!converted) {
        platform::showError(edit_rules::overflowMessage());
        return;
    }
    to->setValue(*converted);
}

void ConverterWindow::pesetasEdited(Amount pesetas)
{
    convert(eurosField, conversion::Direction::ToEuros, pesetas);
}

void ConverterWindow::eurosEdited(Amount euros)
{
    convert(pesetasField, conversion::Direction::ToPesetas, euros);
}

void ConverterWindow::openSite()
{
    platform::services().urlOpener->open(kSiteUrl, [](unsigned code) {
        platform::showError(QStringLiteral("No es posible abrir la web ") + kSiteAddress
                            + QStringLiteral(". Código Error: ") + QString::number(code));
    });
}
