// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' gate: a small box over the main window that asks a multiplication before something a child
// should not do alone (opening the web site, the settings). Only the right answer lets the action through, once.
#pragma once

#include "OneShotTimer.h"
#include "grownups/GateQuestion.h"

#include <QDialog>

#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace pictavo {

class GrownUpsGate final : public QDialog
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds IdleLimit{30};
    // Whether a press outside the box is on the control that asked, so that it asks again.
    using PressTest = std::function<bool(QWidget *pressed, QPoint globalPosition)>;

    explicit GrownUpsGate(QWidget *window,
                          std::unique_ptr<QuestionSource> questions = std::make_unique<RandomQuestions>(),
                          std::unique_ptr<OneShotTimer> timer = std::make_unique<QtOneShotTimer>());
    ~GrownUpsGate() override;

    // Shows a new question over the window; `action` runs once the right answer is given. A wrong answer, Esc,
    // Cancel, a press outside the box or IdleLimit without input close it, and nothing runs. While a question is
    // up, another request only brings the box back to the front, and presses that `asksAgain` recognises leave
    // it up.
    void ask(std::function<void()> action, PressTest asksAgain = {});
    bool isAsking() const { return static_cast<bool>(m_action); }
    Multiplication question() const { return m_question; }

    // Esc, Cancel, the idle limit and presses outside end here.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void answerGiven();
    void finish(bool rightAnswer);
    void placeOverWindow();
    void bringForward();
    bool holds(const QWidget &widget) const;

    QLabel *m_text = nullptr;
    QLineEdit *m_answer = nullptr;
    std::unique_ptr<QuestionSource> m_questions;
    std::unique_ptr<OneShotTimer> m_timer;
    std::function<void()> m_action;
    PressTest m_asksAgain;
    Multiplication m_question;
};

} // namespace pictavo
