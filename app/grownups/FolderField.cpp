// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A typed path counts when Enter is pressed or the field is left by Tab or a click, never after Esc; the
// settings decide whether it is accepted.
#include "grownups/FolderField.h"

#include "grownups/EscapeReverts.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace pictavo {

FolderField::FolderField(const QString &title, const QString &emptyFolder, QWidget *parent)
    : QWidget(parent), m_path(new QLineEdit(this)), m_pick(new QPushButton(tr("Choose…"), this)),
      m_useDefault(new QPushButton(tr("Use the default"), this)), m_title(title),
      m_emptyFolder(emptyFolder)
{
    // Enter in the path saves it; it must not also press a button of the window.
    m_pick->setAutoDefault(false);
    m_useDefault->setAutoDefault(false);
    m_path->installEventFilter(this);
    revertOnEscape(*m_path, [this] { m_path->setText(m_shown); });
    m_path->setPlaceholderText(emptyFolder);
    m_path->setClearButtonEnabled(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_path, 1);
    layout->addWidget(m_pick);
    layout->addWidget(m_useDefault);
    connect(m_path, &QLineEdit::editingFinished, this, [this] { offer(m_path->text().trimmed()); });
    connect(m_pick, &QPushButton::clicked, this, &FolderField::pickInDialog);
    connect(m_useDefault, &QPushButton::clicked, this, [this] { offer({}); });
}

void FolderField::showFolder(const QString &folder, bool changeable)
{
    m_shown = folder;
    m_path->setText(folder);
    m_path->setReadOnly(!changeable);
    m_pick->setEnabled(changeable);
    m_useDefault->setEnabled(changeable && !folder.isEmpty());
}

bool FolderField::eventFilter(QObject *watched, QEvent *event)
{
    // The path's own Enter: the window's default button, which closes it, never sees this key.
    if (watched == m_path && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            offer(m_path->text().trimmed());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FolderField::offer(const QString &folder)
{
    if (folder != m_shown)
        emit chosen(folder);
}

void FolderField::pickInDialog()
{
    const QString start = m_shown.isEmpty() ? m_emptyFolder : m_shown;
    const QString folder = QFileDialog::getExistingDirectory(window(), m_title, start);
    if (!folder.isEmpty())
        offer(folder);
}

} // namespace pictavo
