// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's banner as assistive technology reads it: a link named by the toy and its site, which a press
// follows as a click would.
#pragma once

#include <QAccessibleWidget>

class BannerControl;

class AccessibleBanner final : public QAccessibleWidget
{
public:
    explicit AccessibleBanner(BannerControl *banner);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};
