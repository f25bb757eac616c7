// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt 6 Widgets program does to show a window with a text field:
// the field lays out its text as it is made, so fonts load before the map.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(264, 111);
    QLineEdit field(&w);
    field.setGeometry(16, 16, 153, 25);
    w.show();
    return app.exec();
}
