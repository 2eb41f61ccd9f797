// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grownups/EscapeReverts.h"

#include <QKeyEvent>
#include <QWidget>

namespace pictavo {

namespace {

// Runs a callback at each Esc pressed in a field, through an event filter that revertOnEscape()
// installs. The field is the filter's parent, so filter and callback last until the field is
// destroyed.
class EscapeFilter final : public QObject
{
public:
    EscapeFilter(QWidget &field, std::function<void()> revert) : QObject(&field), m_revert(std::move(revert)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            m_revert();
        // QObject's own filter returns false, so Esc still reaches the field.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_revert;
};

} // namespace

void revertOnEscape(QWidget &field, std::function<void()> revert)
{
    field.installEventFilter(new EscapeFilter(field, std::move(revert)));
}

} // namespace pictavo
