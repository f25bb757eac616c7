// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for a keystroke: a plain Qt window with two bare line edits where the converter window has its fields, in the same face; with --mirror the second shows what is typed into the first.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Trocalia"));
    window.setFixedSize(264, 111);
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(13);
    face.setBold(true);
    auto* first = new QLineEdit(&window);
    first->setGeometry(16, 16, 153, 25);
    first->setFont(face);
    first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* second = new QLineEdit(&window);
    second->setGeometry(16, 48, 153, 25);
    second->setFont(face);
    if (app.arguments().contains(QStringLiteral("--mirror")))
        QObject::connect(first, &QLineEdit::textChanged, second, &QLineEdit::setText);
    window.show();
    return app.exec();
}
