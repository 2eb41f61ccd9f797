// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grownups/TryItRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pictavo {

// Runs the caller's trial on each press and shows the caller's reason for silence beside the
// button, asking for it during construction too, so whyNotHeard must be callable by then.
TryItRow::TryItRow(QWidget *parent, std::function<void()> tryIt, std::function<QString()> whyNotHeard)
    : QWidget(parent), m_whyNotHeard(std::move(whyNotHeard)), m_why(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(tr("Try it"), this);
    m_why->setWordWrap(true);
    layout->addWidget(button, 0, Qt::AlignTop);
    layout->addWidget(m_why, 1);
    showWhy();
    connect(button, &QPushButton::clicked, this, [this, tryIt = std::move(tryIt)] {
        tryIt();
        // Asked again after the trial, as the answer may have changed; an empty one clears the
        // label.
        showWhy();
    });
}

void TryItRow::showWhy()
{
    m_why->setText(m_whyNotHeard());
}

} // namespace pictavo
