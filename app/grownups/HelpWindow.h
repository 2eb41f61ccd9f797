// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The help page that F1 opens: what the toy is, how to play, its keys and settings, read from the resources.
#pragma once

#include <QDialog>

namespace pictavo {

class HelpWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent);

    static QString title() { return tr("Pictavo help"); }
    // The page with the site's address and the table of settings filled in.
    static QString page();
};

} // namespace pictavo
