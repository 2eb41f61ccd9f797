// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' window's editor for a folder: the path, typed or picked in the desktop's folder dialog, and a
// way back to the default folder.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace pictavo {

class FolderField final : public QWidget
{
    Q_OBJECT

public:
    // `emptyFolder` is what an empty value stands for; it shows, greyed, while no folder of its own is set. The
    // folder dialog has the title `title`.
    FolderField(const QString &title, const QString &emptyFolder, QWidget *parent);

    // The value in use, empty for the default, and whether it may be changed here.
    void showFolder(const QString &folder, bool changeable);

signals:
    // A grown-up chose another value: a path as typed or picked, or empty for the default.
    void chosen(const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void offer(const QString &folder);
    void pickInDialog();

    QLineEdit *m_path = nullptr;
    QPushButton *m_pick = nullptr;
    QPushButton *m_useDefault = nullptr;
    QString m_title;
    QString m_emptyFolder;
    QString m_shown;
};

} // namespace pictavo
