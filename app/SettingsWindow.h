// The grown-ups' window: every setting with a plain label, a one-line explanation and its choices, and what the
// files say about it. A choice is saved to the user's file and applies at once.
#pragma once

#include <QDialog>

#include <vector>

class QButtonGroup;
class QLabel;
class QVBoxLayout;

namespace pictavo {

struct SettingDefinition;
class SettingsStore;

class SettingsWindow final : public QDialog
{
    Q_OBJECT

public:
    SettingsWindow(SettingsStore &store, QWidget *parent);

    static QString title() { return QStringLiteral("Settings for grown-ups"); }

private:
    struct Row
    {
        const SettingDefinition *definition;
        QButtonGroup *choices;
        QLabel *note;
        QLabel *problems;
    };

    void addRow(const SettingDefinition &definition, QVBoxLayout &layout);
    void choose(const SettingDefinition &definition, int choice);
    void showSettings();

    SettingsStore &m_store;
    QLabel *m_fileProblems = nullptr;
    std::vector<Row> m_rows;
};

} // namespace pictavo
