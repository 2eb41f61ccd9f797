// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scanning ring over the toolbar: round its three buttons while the toolbar group is highlighted, round one
// button in the toolbar's own step. It lies above the buttons and lets every press through to them.
#pragma once

#include <QWidget>

#include <optional>

class ToolbarHighlight final : public QWidget
{
    Q_OBJECT

public:
    // Covers the whole of its parent, the toolbar panel.
    explicit ToolbarHighlight(QWidget *toolbar);

    // The area the ring surrounds, in the toolbar's coordinates; nothing takes the ring away.
    void surround(std::optional<QRect> area);
    std::optional<QRect> ring() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QRect> m_area;
};
