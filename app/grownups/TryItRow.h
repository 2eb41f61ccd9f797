// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A "Try it" button in a setting's row of the grown-ups' window, and beside it why nothing will be heard when
// nothing can be: a grown-up tries a sound or a voice before switching it on for a child.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace pictavo {

class TryItRow final : public QWidget
{
    Q_OBJECT

public:
    // `tryIt` runs on each press, whatever the setting says; `whyNotHeard` is empty while all is well.
    TryItRow(QWidget *parent, std::function<void()> tryIt, std::function<QString()> whyNotHeard);

    // Shows the reason of the moment; the row does so itself after each press.
    void showWhy();

private:
    std::function<QString()> m_whyNotHeard;
    QLabel *m_why;
};

} // namespace pictavo
