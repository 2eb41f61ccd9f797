// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The list is Qt's own icon view, which brings the arrow keys, Home and End, scrolling and what a screen reader
// needs; the page adds Enter, Esc and a single click, and keeps the choice on the newest picture while the rest of
// the folder arrives.
#include "gallery/GalleryView.h"

#include "gallery/GalleryModel.h"
#include "gallery/GalleryReading.h"
#include "gallery/GalleryThumbnails.h"
#include "look/ToyLook.h"
#include "play/Ring.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace pictavo {

namespace {

// A page laid over the main window that joins a model, a reading and a list view. Batches from the
// reading go into the model, whose inserted rows call picturesFound to settle the choice; when the
// reading ends with nothing to show, a note replaces the list. A click or Enter goes through
// openChosen, which closes the page and then reports the path. Once shown, the page closes through
// goBack, which also schedules its deletion.
constexpr int TitleTextSize = 18;
constexpr int NoteTextSize = 15;

bool isEnter(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

GalleryView::GalleryView(QWidget &window, const Portrait &portrait, GalleryModel *model, GalleryReading *reading)
    : QWidget(&window), m_model(model), m_reading(reading)
{
    m_model->setParent(this);
    // The page owns both from here on, so deleting it also stops the reading and waits for its
    // thread.
    m_reading->setParent(this);
    // The page reads in the toy's language, right to left in Arabic, over a main window that never turns round.
    setLayoutDirection(QGuiApplication::layoutDirection());
    setGeometry(window.rect());
    setAutoFillBackground(true);
    makeWhite(*this);
    setAccessibleName(tr("Saved pictures"));

    auto *title = new QLabel(tr("Your pictures"), this);
    title->setFont(tahoma(TitleTextSize, true));
    setTextColour(*title, CaptionBlue);
    m_back = new QPushButton(tr("Back"), this);
    m_back->setFont(tahoma(NoteTextSize, true));
    m_back->setMinimumSize(120, 40);
    // Blue like the toolbar's captions; a disabled button would keep the style's grey.
    QPalette palette = m_back->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, CaptionBlue);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, CaptionBlue);
    m_back->setPalette(palette);
    auto *header = new QHBoxLayout;
    header->addWidget(m_back);
    header->addSpacing(16);
    header->addWidget(title, 1);

    m_list = new QListView(this);
    m_list->setModel(m_model);
    // The delegate keeps a reference to the portrait, which must therefore outlive this page.
    m_list->setItemDelegate(new GalleryThumbnails(portrait, m_list));
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(true);
    m_list->setGridSize(GalleryThumbnails::Cell);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setAccessibleName(tr("Saved pictures"));
    m_list->installEventFilter(this);
    // Mouse presses arrive at the viewport and keys at the list itself, so both are watched.
    m_list->viewport()->installEventFilter(this);

    m_note = new QLabel(this);
    m_note->setFont(tahoma(NoteTextSize, true));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignCenter);
    setTextColour(*m_note, NoteGrey);
    m_note->hide();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(12, 8, 12, 0);
    page->addLayout(header);
    page->addWidget(m_list, 1);
    // A hidden widget takes no room in the layout, so the list and the note can share the same
    // place.
    page->addWidget(m_note, 1);

    connect(m_back, &QPushButton::clicked, this, &GalleryView::goBack);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        m_list->setCurrentIndex(index);
        openChosen();
    });
    connect(m_model, &GalleryModel::rowsInserted, this, &GalleryView::picturesFound);
    // The reading may already be running, but its signals are sent from queued calls, so none is
    // lost if the page is built before control returns to the event loop.
    connect(m_reading, &GalleryReading::found, m_model, &GalleryModel::add);
    connect(m_reading, &GalleryReading::finished, this, [this] { readingEnded({}); });
    connect(m_reading, &GalleryReading::failed, this, &GalleryView::readingEnded);

    raise();
    show();
    m_list->setFocus(Qt::OtherFocusReason);
}

QString GalleryView::note() const
{
    return m_note->isVisible() ? m_note->text() : QString();
}

void GalleryView::picturesFound()
{
    // Until the user chooses, the choice jumps to row 0 whenever a row comes in, so a newer
    // picture arriving late takes it over. A key pressed while the list was still empty counts as
    // a move, yet leaves no current index, so the first picture is then chosen all the same.
    if (!m_choiceMoved || !m_list->currentIndex().isValid())
        m_list->setCurrentIndex(m_model->index(0));
}

void GalleryView::readingEnded(const QString &problem)
{
    // A finished reading passes an empty problem; with pictures in the list there is nothing to
    // say.
    if (problem.isEmpty() && m_model->rowCount() > 0)
        return;
    m_note->setText(problem.isEmpty() ? tr("No pictures yet. Ctrl+S saves the picture you make, and it shows here.")
                                      : problem);
    m_list->hide();
    m_note->show();
    // The focus must leave the hidden list, or Esc and Enter would have no visible widget to go
    // to.
    m_back->setFocus(Qt::OtherFocusReason);
}

void GalleryView::choose(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Scanning counts as choosing too, so pictures still arriving do not pull the highlight back
    // to the newest.
    m_choiceMoved = true;
    m_list->setCurrentIndex(m_model->index(row));
}

void GalleryView::showScanning(std::optional<int> picture, bool back)
{
    if (picture)
        choose(*picture);
    if (back != m_backRinged) {
        m_backRinged = back;
        update(ringAround(m_back->geometry()));
    }
}

bool GalleryView::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab both swap between the list and Back, and returning true keeps the focus
    // from wandering into the window behind. With the list hidden, Back keeps it.
    QWidget *other = m_back->hasFocus() && m_list->isVisible() ? static_cast<QWidget *>(m_list) : m_back;
    other->setFocus(Qt::TabFocusReason);
    return true;
}

void GalleryView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_backRinged) {
        QPainter painter(this);
        paintRing(painter, ringAround(m_back->geometry()), RingLook::Focus);
    }
}

void GalleryView::openChosen()
{
    const QModelIndex chosen = m_list->currentIndex();
    if (!chosen.isValid())
        return;
    // The path is copied out before closing. Listeners hear closed first and then opened, which
    // can still be sent because deleteLater leaves the page alive until the event loop runs.
    const QString path = m_model->picture(chosen.row()).path;
    goBack();
    emit opened(path);
}

void GalleryView::goBack()
{
    hide();
    emit closed();
    deleteLater();
}

bool GalleryView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == m_list->viewport())
        m_choiceMoved = true;
    if (event->type() == QEvent::KeyPress && watched == m_list) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isEnter(*key)) {
            openChosen();
            return true;
        }
        // Any key but Enter and Esc counts as a move, even one that leaves the choice where it is.
        if (key->key() != Qt::Key_Escape)
            m_choiceMoved = true;
    }
    return QWidget::eventFilter(watched, event);
}

void GalleryView::keyPressEvent(QKeyEvent *event)
{
    // Esc from the list, the Back button or the note: the list leaves it to the page.
    if (event->key() == Qt::Key_Escape)
        goBack();
    else
        QWidget::keyPressEvent(event);
}

} // namespace pictavo
