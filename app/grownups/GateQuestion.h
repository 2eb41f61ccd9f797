// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' question: a multiplication in words whose answer has two digits, drawn at random each time.
#pragma once

#include <QRandomGenerator>
#include <QString>

namespace pictavo {

struct Multiplication
{
    int left = 0;
    int right = 0;

    int answer() const { return left * right; }
    // "Grown-ups: what is seven times eight?"
    QString question() const;
};

// Where the questions come from; tests put one with known questions in its place.
class QuestionSource
{
public:
    virtual ~QuestionSource() = default;
    virtual Multiplication next() = 0;
};

// Factors from 3 to 9, drawn until their product has two digits (all pairs but three times three).
class RandomQuestions final : public QuestionSource
{
public:
    explicit RandomQuestions(QRandomGenerator &generator = *QRandomGenerator::global()) : m_generator(generator) {}
    Multiplication next() override;

private:
    QRandomGenerator &m_generator;
};

} // namespace pictavo
