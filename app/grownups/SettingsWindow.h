// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' window: every setting with a plain label, a one-line explanation and its choices, folder or number,
// and what the files say about it. A choice is saved to the user's file and applies at once.
#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <vector>

class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QVBoxLayout;

namespace pictavo {

class FolderField;
struct SettingDefinition;
class SettingsStore;

class SettingsWindow final : public QDialog
{
    Q_OBJECT

public:
    // What a feature shows under its setting's row, such as a button to try it: made for the window, by key.
    using RowExtras = std::map<QString, std::function<QWidget *(QWidget *parent)>>;

    SettingsWindow(SettingsStore &store, QWidget *parent, const RowExtras &extras = {});

    static QString title() { return tr("Settings for grown-ups"); }

private:
    struct Row
    {
        const SettingDefinition *definition;
        QButtonGroup *choices;  // for a choice
        FolderField *folder;    // for a folder
        QDoubleSpinBox *number; // for a number
        QLabel *note;
        QLabel *problems;
    };

    void addRow(const SettingDefinition &definition, QVBoxLayout &layout, const RowExtras &extras);
    QButtonGroup *addChoices(const SettingDefinition &definition, QVBoxLayout &layout);
    QDoubleSpinBox *addNumber(const SettingDefinition &definition, QVBoxLayout &layout);
    void choose(const SettingDefinition &definition, const QString &value);
    void showSettings();

    SettingsStore &m_store;
    QLabel *m_fileProblems = nullptr;
    std::vector<Row> m_rows;
};

} // namespace pictavo
