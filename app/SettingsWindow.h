// The grown-ups' window: every setting with a plain label, a one-line explanation and its choices or its number,
// and what the files say about it. A change is saved to the user's file and applies at once.
#pragma once

#include <QDialog>

#include <vector>

class QButtonGroup;
class QDoubleSpinBox;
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
        QButtonGroup *choices;   // for a setting with choices
        QDoubleSpinBox *number;  // for a number setting
        QLabel *note;
        QLabel *problems;
    };

    void addRow(const SettingDefinition &definition, QVBoxLayout &layout);
    void change(const SettingDefinition &definition, const QString &value);
    void showSettings();

    SettingsStore &m_store;
    QLabel *m_fileProblems = nullptr;
    std::vector<Row> m_rows;
};

} // namespace pictavo
