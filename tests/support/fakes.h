// SPDX-License-Identifier: GPL-3.0-or-later
// Recording fakes for the error box, the beep and the URL opener.
#pragma once

#include "platform/services.h"
#include "support/printers.h"

#include <QStringList>

// Recording stand-ins for what leaves the process.
struct FakeErrorBox : platform::ErrorBox {
    struct Shown {
        QString caption;
        QString text;
    };
    QList<Shown> shown;
    void show(const QString& caption, const QString& text) override { shown.append({caption, text}); }
    QStringList texts() const
    {
        QStringList r;
        for (const auto& s : shown)
            r << s.text;
        return r;
    }
};

struct FakeBeeper : platform::Beeper {
    int beeps = 0;
    void beep() override { ++beeps; }
};

struct FakeUrlOpener : platform::UrlOpener {
    QStringList opened;
    unsigned failWith = 0; // 0: success
    void open(const QString& url, std::function<void(unsigned)> failed) override
    {
        opened << url;
        if (failWith)
            failed(failWith);
    }
};

// Installs recording fakes for the lifetime of a test.
struct FakeServices {
    FakeErrorBox errorBox;
    FakeBeeper beeper;
    FakeUrlOpener urlOpener;
    platform::ScopedServices scope{platform::Services{&errorBox, &beeper, &urlOpener}};
};
