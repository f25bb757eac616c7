// SPDX-License-Identifier: GPL-3.0-or-later
// The converter window: two amount fields kept in step, the link and the placement store. The arithmetic is conversion's.
#pragma once

#include "amount_field/rx_calc_edit.h"
#include "converter/t_label.h"
#include "placement/form_placement.h"
#include "placement/form.h"

#include <QWidget>

class QFrame;

// The site named by the courtesy link.
extern const QString SiteAddress;
extern const QString SiteUrl;

// The converter window: two amount fields kept in step at PesetasPerEuro.
// Each field follows a change of the locale's separators by itself.
// Whichever field holds the keyboard focus drives the other; a field written
// by the other's handler does not hold the focus, so it drives nothing back.
class TForm1 : public placement::TForm {
    Q_OBJECT
    // The window font's character height in pixels.
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    int fontHeight() const { return font().pixelSize(); }
    void setFontHeight(int pixels);

    // Scales the designed layout for a screen of `dpi` dots per inch; done
    // once when the window is created.
    void scaleForScreen(int dpi);

    // The window's controls, as its layout data names them.
    QFrame* Bevel1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TRxCalcEdit* RxCalcEdit1 = nullptr;
    TRxCalcEdit* RxCalcEdit2 = nullptr;

    // Restores the window's place as it is shown and saves it as it closes.
    TFormPlacement* FormPlacement1 = nullptr;

public slots:
    void RxCalcEdit1Change();
    void RxCalcEdit2Change();
    // Opens the site in the user's browser; a failure raises an error that
    // names the site and the opener's error code.
    void Label4Click();
};

// The one converter window, created by the application object.
extern TForm1* Form1;
