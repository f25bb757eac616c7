// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt 6 Widgets program does to show a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(264, 111);
    w.show();
    return app.exec();
}
