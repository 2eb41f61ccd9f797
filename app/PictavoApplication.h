// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: an error escaping any event handler is shown to the user and the toy goes on.
#pragma once

#include <QApplication>

class PictavoApplication final : public QApplication
{
    Q_OBJECT

public:
    PictavoApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Tahoma from the system's font folders, falling back to the default sans where it is missing.
    static void installTahoma();
};
