// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the Windows program's start: the least a static Qt 6
// Widgets program does to show a window of the program's size with two text
// fields, in the same Qt and style.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("two fields"));
    w.resize(264, 111);
    QLineEdit pesetas(&w), euros(&w);
    pesetas.setGeometry(16, 16, 153, 25);
    euros.setGeometry(16, 50, 153, 25);
    w.show();
    return app.exec();
}
