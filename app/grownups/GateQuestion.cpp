// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Factors are written as words, so that a child who can read digits but not yet words cannot answer.
#include "grownups/GateQuestion.h"

#include <QCoreApplication>

#include <array>

namespace pictavo {

namespace {

constexpr int SmallestFactor = 3;
constexpr int LargestFactor = 9;

QString inWords(int factor)
{
    static const std::array<const char *, LargestFactor - SmallestFactor + 1> words{
        QT_TRANSLATE_NOOP("GateQuestion", "three"), QT_TRANSLATE_NOOP("GateQuestion", "four"),
        QT_TRANSLATE_NOOP("GateQuestion", "five"),  QT_TRANSLATE_NOOP("GateQuestion", "six"),
        QT_TRANSLATE_NOOP("GateQuestion", "seven"), QT_TRANSLATE_NOOP("GateQuestion", "eight"),
        QT_TRANSLATE_NOOP("GateQuestion", "nine")};
    return QCoreApplication::translate("GateQuestion", words.at(static_cast<std::size_t>(factor - SmallestFactor)));
}

} // namespace

QString Multiplication::question() const
{
    return QCoreApplication::translate("GateQuestion", "Grown-ups: what is %1 times %2?")
        .arg(inWords(left), inWords(right));
}

Multiplication RandomQuestions::next()
{
    for (;;) {
        const Multiplication drawn{static_cast<int>(m_generator.bounded(SmallestFactor, LargestFactor + 1)),
                                   static_cast<int>(m_generator.bounded(SmallestFactor, LargestFactor + 1))};
        if (drawn.answer() >= 10)
            return drawn;
    }
}

} // namespace pictavo
