// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as switch scanning sees it: the toolbar's buttons, the scene of the moment and the gallery of saved
// pictures while it is shown.
#pragma once

#include "scanning/SwitchScanning.h"

#include <functional>

class QPushButton;
class TForm1;

namespace pictavo {

class WindowScanningBoard final : public ScanningBoard
{
public:
    WindowScanningBoard(TForm1 &window, std::function<void()> highlightChanged)
        : m_window(window), m_highlightChanged(std::move(highlightChanged))
    {
    }
    // The toolbar's button of the gallery, which only scanning makes.
    void setPicturesButton(QPushButton &button) { m_pictures = &button; }

    int shownBackground() const override;
    void chooseSticker(std::size_t index) override;
    void placeSticker(std::size_t index, QPoint topLeft) override;
    bool isButtonAvailable(ToolbarButton button) const override;
    void pressButton(ToolbarButton button) override;
    void highlightChanged() override { m_highlightChanged(); }
    std::size_t pictureCount() const override;
    void openPicture(std::size_t index) override;
    void closePictures() override;

    QPushButton *button(ToolbarButton button) const;

private:
    TForm1 &m_window;
    QPushButton *m_pictures = nullptr;
    std::function<void()> m_highlightChanged;
};

} // namespace pictavo
