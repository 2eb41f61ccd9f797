// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery over the toy: a page that covers the main window with the saved pictures as large thumbnails, the
// newest first and chosen. The arrow keys, Home and End move the choice, Enter or a click opens the picture, Esc
// or "Back" goes back to playing.
#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QListView;
class QPushButton;

namespace pictavo {

class GalleryModel;
class GalleryReading;
class Portrait;

class GalleryView final : public QWidget
{
    Q_OBJECT

public:
    // How many thumbnails the page shows before it is scrolled: the first batch read.
    static constexpr int FirstScreen = 6;

    // Covers `window` and shows the pictures as `reading` finds them; takes both the model and the reading.
    GalleryView(QWidget &window, const Portrait &portrait, GalleryModel *model, GalleryReading *reading);

    QListView &list() const { return *m_list; }
    QPushButton &backButton() const { return *m_back; }
    // The text shown instead of thumbnails: no pictures yet, or why the folder cannot be read; empty otherwise.
    QString note() const;
    const GalleryModel &model() const { return *m_model; }
    const GalleryReading &reading() const { return *m_reading; }

    // Chooses the picture in this place, as the arrow keys do.
    void choose(int row);
    // Opens the picture chosen.
    void openChosen();
    // Back to playing, with nothing opened.
    void goBack();
    // Switch scanning's highlight: on a picture, which is then the one chosen, or on "Back", ringed as scanning
    // rings the toolbar's buttons.
    void showScanning(std::optional<int> picture, bool back);

signals:
    // The child chose the picture saved in this file.
    void opened(const QString &path);
    // The child went back to playing, or a picture was opened.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Tab goes between the pictures and Back, never to the toy's controls under the page.
    bool focusNextPrevChild(bool next) override;

private:
    void picturesFound();
    void readingEnded(const QString &problem);

    GalleryModel *m_model = nullptr;
    GalleryReading *m_reading = nullptr;
    QListView *m_list = nullptr;
    QPushButton *m_back = nullptr;
    QLabel *m_note = nullptr;
    // Until the child moves the choice it stays on the newest picture, whatever the folder's later files hold.
    bool m_choiceMoved = false;
    bool m_backRinged = false;
};

} // namespace pictavo
