// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Built from the table of settings: a new setting shows up here without a line of its own, as radio buttons for
// its choices, a folder field or a box for its number.
#include "grownups/SettingsWindow.h"

#include "ErrorReporter.h"
#include "grownups/EscapeReverts.h"
#include "grownups/FolderField.h"
#include "language/Translations.h"
#include "look/ToyLook.h"
#include "settings/SettingDefinitions.h"
#include "settings/SettingsStore.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace pictavo {

namespace {

constexpr int InitialWidth = 640;
constexpr std::size_t ChoicesOnOneLine = 4;
constexpr std::size_t ChoiceColumns = 3;

QLabel *textLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextColour(*label, colour);
    return label;
}

// A file's path or an option, isolated as left-to-right text: in a sentence that reads from the right its slashes
// and dashes would otherwise be laid out from the right too, and the path come out scrambled.
QString leftToRight(const QString &text)
{
    if (!QGuiApplication::isRightToLeft())
        return text;
    return QChar(0x2066) + text + QChar(0x2069);
}

// Where the value in use came from, when it is not simply the built-in default or the user's own choice.
QString originNote(const SettingDefinition &definition, const SettingOrigin &origin, const QString &value)
{
    if (origin.locked)
        return SettingsWindow::tr("Fixed for every account by %1.").arg(leftToRight(origin.file));
    switch (origin.source) {
    case SettingOrigin::Source::CommandLine:
        return SettingsWindow::tr("Set to %1 for this run by %2.")
            .arg(value, leftToRight(definition.optionFor(value)));
    case SettingOrigin::Source::SystemFile:
        return SettingsWindow::tr("Set for every account by %1; a choice here is yours alone.")
            .arg(leftToRight(origin.file));
    case SettingOrigin::Source::BuiltIn:
    case SettingOrigin::Source::UserFile:
        break;
    }
    return {};
}

} // namespace

SettingsWindow::SettingsWindow(SettingsStore &store, QWidget *parent, const RowExtras &extras)
    : QDialog(parent), m_store(store)
{
    setWindowTitle(title());
    makeWhite(*this);
    setFont(tahoma(13));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(6);
    layout->addWidget(textLabel(title(), tahoma(20, true), CaptionBlue, this));
    layout->addWidget(textLabel(tr("Each change applies at once and is kept for this account in %1.")
                                    .arg(leftToRight(m_store.locations().userFile)),
                                font(), NoteGrey, this));
    m_fileProblems = textLabel({}, font(), ProblemRed, this);
    layout->addWidget(m_fileProblems);
    // The settings scroll when the screen is too low for all of them; the window is as tall as they need if it
    // can be, and never cuts a wrapped line in half.
    auto *settings = new QWidget(this);
    auto *rows = new QVBoxLayout(settings);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    for (const SettingDefinition &definition : settingDefinitions())
        addRow(definition, *rows, extras);
    rows->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(settings);
    layout->addWidget(scroll, 1);
    layout->addSpacing(12);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setIcon({});
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(&m_store, &SettingsStore::changed, this, &SettingsWindow::showSettings);
    showSettings();
    // A keyboard user starts on the first setting's choice in use; the arrow keys change it.
    if (QAbstractButton *inUse = m_rows.front().choices->checkedButton())
        inUse->setFocus();
    setMinimumWidth(520);
    const int rowsWidth = InitialWidth - layout->contentsMargins().left() - layout->contentsMargins().right();
    const int rowsHeight = rows->heightForWidth(rowsWidth);
    const int screenHeight = screen() ? screen()->availableGeometry().height() * 85 / 100 : rowsHeight;
    resize(InitialWidth, std::min(layout->sizeHint().height() - scroll->sizeHint().height() + rowsHeight, screenHeight));
}

void SettingsWindow::addRow(const SettingDefinition &definition, QVBoxLayout &layout, const RowExtras &extras)
{
    layout.addSpacing(14);
    layout.addWidget(textLabel(inLanguage(definition.label), tahoma(15, true), CaptionBlue, this));
    layout.addWidget(textLabel(inLanguage(definition.explanation), font(), Qt::black, this));

    QButtonGroup *choices = nullptr;
    FolderField *folder = nullptr;
    QDoubleSpinBox *number = nullptr;
    switch (definition.kind) {
    case SettingDefinition::Kind::Choice:
        choices = addChoices(definition, layout);
        break;
    case SettingDefinition::Kind::Folder:
        folder = new FolderField(inLanguage(definition.label), definition.emptyFolder(), this);
        layout.addWidget(folder);
        connect(folder, &FolderField::chosen, this, [this, &definition](const QString &path) {
            choose(definition, path);
        });
        break;
    case SettingDefinition::Kind::Number:
        number = addNumber(definition, layout);
        break;
    }
    if (const auto extra = extras.find(definition.key); extra != extras.end())
        layout.addWidget(extra->second(this));

    Row row{&definition, choices, folder, number, textLabel({}, font(), NoteGrey, this),
            textLabel({}, font(), ProblemRed, this)};
    layout.addWidget(row.note);
    layout.addWidget(row.problems);
    m_rows.push_back(row);
}

QButtonGroup *SettingsWindow::addChoices(const SettingDefinition &definition, QVBoxLayout &layout)
{
    auto *choices = new QButtonGroup(this);
    // A few choices stand on one line; more, such as the languages, in columns.
    auto *choiceRow = new QHBoxLayout;
    choiceRow->setSpacing(18);
    QGridLayout *columns = nullptr;
    if (definition.choices.size() > ChoicesOnOneLine) {
        columns = new QGridLayout;
        columns->setHorizontalSpacing(18);
        columns->setVerticalSpacing(6);
        choiceRow->addLayout(columns);
    }
    for (std::size_t i = 0; i < definition.choices.size(); ++i) {
        auto *button = new QRadioButton(inLanguage(definition.choices[i].label), this);
        choices->addButton(button, static_cast<int>(i));
        if (columns)
            columns->addWidget(button, static_cast<int>(i / ChoiceColumns), static_cast<int>(i % ChoiceColumns));
        else
            choiceRow->addWidget(button);
    }
    choiceRow->addStretch();
    layout.addLayout(choiceRow);
    // However a button becomes checked (a click, an arrow key, a screen reader's Toggle action), its choice
    // applies; showing the value in use checks buttons too, with the group's signals blocked.
    connect(choices, &QButtonGroup::idToggled, this, [this, &definition](int id, bool checked) {
        if (checked)
            choose(definition, definition.choices.at(static_cast<std::size_t>(id)).value);
    });
    return choices;
}

QDoubleSpinBox *SettingsWindow::addNumber(const SettingDefinition &definition, QVBoxLayout &layout)
{
    auto *number = new QDoubleSpinBox(this);
    number->setRange(definition.range->minimum, definition.range->maximum);
    number->setSingleStep(definition.range->step);
    number->setDecimals(definition.range->decimals);
    number->setSuffix(QLatin1Char(' ') + inLanguage(definition.range->unit));
    // Saved when the grown-up has finished typing or steps with the arrows, not at every key.
    number->setKeyboardTracking(false);
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(number);
    numberRow->addStretch();
    layout.addLayout(numberRow);
    connect(number, &QDoubleSpinBox::valueChanged, this,
            [this, &definition](double value) { choose(definition, QString::number(value)); });
    revertOnEscape(*number, [this] { showSettings(); });
    return number;
}

void SettingsWindow::choose(const SettingDefinition &definition, const QString &value)
{
    // The value in use, perhaps spelt another way: nothing to save, only the spelling to show.
    if (definition.normalised(value) == definition.valueIn(m_store.value())) {
        showSettings();
        return;
    }
    if (const std::optional<QString> failure = m_store.change(definition.key, value)) {
        // The buttons go back to the value still in use.
        showSettings();
        reportError(tr("The settings could not be saved: %1.\nNothing was changed.").arg(*failure));
    }
}

void SettingsWindow::showSettings()
{
    const QStringList fileProblems = m_store.problems({});
    m_fileProblems->setText(fileProblems.join(QLatin1Char('\n')));
    m_fileProblems->setVisible(!fileProblems.isEmpty());
    for (const Row &row : m_rows) {
        const QString value = row.definition->valueIn(m_store.value());
        const SettingOrigin origin = m_store.origin(row.definition->key);
        const QSignalBlocker showingChoicesOnly(row.choices);
        for (std::size_t i = 0; row.choices && i < row.definition->choices.size(); ++i) {
            QAbstractButton *button = row.choices->button(static_cast<int>(i));
            button->setChecked(row.definition->choices[i].value == value);
            button->setEnabled(!origin.locked);
        }
        if (row.folder)
            row.folder->showFolder(value, !origin.locked);
        if (row.number) {
            const QSignalBlocker showingOnly(row.number);
            row.number->setValue(value.toDouble());
            row.number->setEnabled(!origin.locked);
        }
        const QString note = originNote(*row.definition, origin, value);
        row.note->setText(note);
        row.note->setVisible(!note.isEmpty());
        const QStringList problems = m_store.problems(row.definition->key);
        row.problems->setText(problems.join(QLatin1Char('\n')));
        row.problems->setVisible(!problems.isEmpty());
    }
}

} // namespace pictavo
