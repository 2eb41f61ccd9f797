// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The box is a window of its own, so that it has the keyboard while it is up and its question is the title a
// screen reader announces; it watches every press in the program to close when the child plays on elsewhere.
#include "grownups/GrownUpsGate.h"

#include "look/ToyLook.h"
#include "platform/OneWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace pictavo {

namespace {

constexpr int FrameWidth = 2;

} // namespace

GrownUpsGate::GrownUpsGate(QWidget *window, std::unique_ptr<QuestionSource> questions,
                           std::unique_ptr<OneShotTimer> timer)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint), m_questions(std::move(questions)),
      m_timer(std::move(timer))
{
    setFont(tahoma(13));
    makeWhite(*this);

    m_text = new QLabel(this);
    m_text->setFont(tahoma(15, true));
    setTextColour(*m_text, CaptionBlue);

    m_answer = new QLineEdit(this);
    // Digits of any script: an Arabic keyboard may type ٥٦ for 56.
    m_answer->setValidator(
        new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,2}"), QRegularExpression::UseUnicodePropertiesOption), m_answer));
    m_answer->setMaxLength(2);
    m_answer->setInputMethodHints(Qt::ImhDigitsOnly);
    m_answer->setFixedWidth(m_answer->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    m_text->setBuddy(m_answer);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton *button : buttons->buttons())
        button->setIcon({});
    connect(buttons, &QDialogButtonBox::accepted, this, &GrownUpsGate::answerGiven);
    connect(buttons, &QDialogButtonBox::rejected, this, &GrownUpsGate::reject);

    auto *answerRow = new QHBoxLayout;
    answerRow->addWidget(m_answer);
    answerRow->addStretch();
    answerRow->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(m_text);
    layout->addLayout(answerRow);

    m_timer->onTimeout = [this] { reject(); };
}

GrownUpsGate::~GrownUpsGate()
{
    qApp->removeEventFilter(this);
}

void GrownUpsGate::ask(std::function<void()> action, PressTest asksAgain)
{
    if (!isAsking()) {
        m_action = std::move(action);
        m_asksAgain = std::move(asksAgain);
        m_question = m_questions->next();
        const QString question = m_question.question();
        m_text->setText(question);
        setWindowTitle(question);
        setAccessibleName(question);
        m_answer->setAccessibleName(question);
        m_answer->clear();
        adjustSize();
        qApp->installEventFilter(this);
        m_timer->start(IdleLimit);
    }
    bringForward();
}

void GrownUpsGate::bringForward()
{
    placeOverWindow();
    pictavo::bringForward(*this);
    m_answer->setFocus();
}

void GrownUpsGate::placeOverWindow()
{
    const QWidget *window = parentWidget();
    const QPoint centre = window->mapToGlobal(window->rect().center());
    move(centre - QPoint(width() / 2, height() / 2));
}

void GrownUpsGate::answerGiven()
{
    const QString text = m_answer->text();
    int given = 0;
    for (const QChar digit : text)
        given = given * 10 + digit.digitValue();
    finish(!text.isEmpty() && given == m_question.answer());
}

void GrownUpsGate::reject()
{
    finish(false);
}

void GrownUpsGate::finish(bool rightAnswer)
{
    const auto action = std::exchange(m_action, {});
    m_asksAgain = {};
    m_timer->stop();
    qApp->removeEventFilter(this);
    hide();
    if (rightAnswer && action)
        action();
}

// A popup of the box, such as its answer field's context menu, is a window of its own but part of the box: its
// parent is the widget it was opened from.
bool GrownUpsGate::holds(const QWidget &widget) const
{
    const QWidget *window = widget.window();
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window == this;
}

bool GrownUpsGate::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    const bool inside = holds(*widget);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (inside)
            m_timer->start(IdleLimit);
        break;
    // The second press of a double click arrives as a double click alone; it is a press all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (inside) {
            m_timer->start(IdleLimit);
        } else if (m_asksAgain && m_asksAgain(widget, static_cast<QMouseEvent *>(event)->globalPosition().toPoint())) {
            // The press may take the keyboard to the main window; the box takes it back once the press is over.
            QMetaObject::invokeMethod(this, &GrownUpsGate::bringForward, Qt::QueuedConnection);
        } else {
            reject();  // and the press goes on to where it was aimed
        }
        break;
    default:
        break;
    }
    return false;
}

void GrownUpsGate::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(CaptionBlue, FrameWidth));
    painter.drawRect(QRectF(rect()).adjusted(FrameWidth / 2.0, FrameWidth / 2.0, -FrameWidth / 2.0, -FrameWidth / 2.0));
}

} // namespace pictavo
