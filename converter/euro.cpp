// SPDX-License-Identifier: GPL-3.0-or-later
// The converter window and its handlers.
#include "converter/euro.h"

#include "amount_field/conversion.h"
#include "converter/layout_scaling.h"
#include "platform/fonts.h"
#include "platform/exception.h"
#include "platform/locale_separators.h"
#include "platform/services.h"
#include "ui_euro.h"

#include <QFontMetrics>
#include <QScreen>


const QString SiteAddress = QStringLiteral(TROCALIA_SITE_ADDRESS);
const QString SiteUrl = QStringLiteral("http://") + SiteAddress;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    Ui_TForm1 ui;
    ui.setupUi(this);
    Bevel1 = ui.Bevel1;
    Label1 = ui.Label1;
    Label2 = ui.Label2;
    Label3 = ui.Label3;
    Label4 = ui.Label4;
    RxCalcEdit1 = ui.RxCalcEdit1;
    RxCalcEdit2 = ui.RxCalcEdit2;
    // The window's own font, 11 pixels high, is set once its controls exist:
    // set before them, each edit box would first lay out its text in it and so
    // load a font that nothing in the window shows.
    QFont windowFont(QStringLiteral("Liberation Sans"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    Label4->setText(SiteAddress);
    for (TLabel* label : {Label1, Label2, Label3, Label4})
        label->loaded();

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    if (QScreen* s = screen())
        scaleForScreen(qRound(s->logicalDotsPerInchY()));
    move(0, 0);
    FormPlacement1 = new TFormPlacement(this);
}

TForm1::~TForm1() = default;

void TForm1::setFontHeight(int pixels)
{
    platform::setFontPixelHeight(this, pixels);
}

void TForm1::scaleForScreen(int dpi)
{
    using namespace layout_scaling;
    setFixedSize(size());
    if (dpi == kDesignDpi || dpi <= 0)
        return;
    setFontHeight(fontHeightAt(fontHeight(), dpi));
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

// The handlers run from signals: what fails in them is shown in the error
// box here, at their own boundary, and never unwinds through Qt.
void TForm1::RxCalcEdit1Change()
{
    platform::guarded([this] {
        if (!RxCalcEdit1->holdsFocus())
            return;
        RxCalcEdit2->setValue(conversion::toEuros(RxCalcEdit1->Value()));
    });
}

void TForm1::RxCalcEdit2Change()
{
    platform::guarded([this] {
        if (!RxCalcEdit2->holdsFocus())
            return;
        const auto p = conversion::toPesetas(RxCalcEdit2->Value());
        if (!p)
            throw platform::Exception(QStringLiteral("Desbordamiento de punto flotante"));
        RxCalcEdit1->setValue(*p);
    });
}

void TForm1::Label4Click()
{
    platform::guarded([] {
        platform::services().urlOpener->open(SiteUrl, [](unsigned code) {
            throw platform::Exception(QStringLiteral("No es posible abrir la web ") + SiteAddress
                                      + QStringLiteral(". Código Error: ") + QString::number(code));
        });
    });
}
