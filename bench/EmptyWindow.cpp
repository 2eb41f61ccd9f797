// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: an empty Qt window of the toy's client size, built as the toy builds its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(829, 578);
    window.show();
    return application.exec();
}
