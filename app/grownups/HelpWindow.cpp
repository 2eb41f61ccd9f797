// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page is HTML kept in the resources; the settings' part is made from the table, so it lists every setting.
#include "grownups/HelpWindow.h"

#include "language/Translations.h"
#include "look/ToyLook.h"
#include "settings/SettingDefinitions.h"
#include "web/WebSite.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QGuiApplication>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace pictavo {

namespace {

// What the values of a setting mean, one line each.
QStringList valuesOf(const SettingDefinition &definition)
{
    QStringList values;
    switch (definition.kind) {
    case SettingDefinition::Kind::Choice: {
        const Settings defaults;
        for (const SettingChoice &choice : definition.choices) {
            const QString isDefault = choice.value == definition.valueIn(defaults) ? HelpWindow::tr(" (the default)")
                                                                                  : QString();
            // An empty value, the language setting's, is shown as a word.
            const QString value = choice.value.isEmpty() ? HelpWindow::tr("Empty")
                                                         : QStringLiteral("<code>%1</code>").arg(choice.value);
            values << QStringLiteral("%1%2: %3").arg(value, isDefault, inLanguage(choice.label).toHtmlEscaped());
        }
        break;
    }
    case SettingDefinition::Kind::Folder:
        values << HelpWindow::tr("The full path of a folder, such as <code>/home/sam/Drawings</code>.")
               << HelpWindow::tr("Empty (the default): <code>%1</code>").arg(definition.emptyFolder().toHtmlEscaped());
        break;
    case SettingDefinition::Kind::Number:
        values << HelpWindow::tr("<code>%1</code> to <code>%2</code> %3, such as <code>%4</code> (the default)")
                      .arg(QString::number(definition.range->minimum), QString::number(definition.range->maximum),
                           inLanguage(definition.range->unit), definition.valueIn(Settings()));
        break;
    }
    return values;
}

QString settingsTable()
{
    // In a right-to-left language the setting's name stands on the right, as in the page around it; Qt lays
    // a table's columns out from the left whatever the direction, so the row is written from the right.
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    const QString row = rightToLeft ? QStringLiteral("<tr><td>%3<br>%4</td><td><b>%1</b> (<code>%2</code>)</td></tr>")
                                    : QStringLiteral("<tr><td><b>%1</b> (<code>%2</code>)</td><td>%3<br>%4</td></tr>");
    QString rows;
    for (const SettingDefinition &definition : settingDefinitions()) {
        rows += row.arg(inLanguage(definition.label).toHtmlEscaped(), definition.key,
                        inLanguage(definition.explanation).toHtmlEscaped(),
                        valuesOf(definition).join(QLatin1String("<br>")));
    }
    const QString direction = rightToLeft ? QStringLiteral(" dir=\"rtl\"") : QString();
    return QStringLiteral("<table%1 cellpadding=\"4\" width=\"100%\">%2</table>").arg(direction, rows);
}

} // namespace

QString HelpWindow::page()
{
    // The page in the language of the run, where it has been translated.
    QFile file(QStringLiteral(":/help/help_%1.html").arg(languageInUse()));
    if (!file.exists())
        file.setFileName(QStringLiteral(":/help/help.html"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll())
        .replace(QLatin1String("{{site}}"), siteAddress())
        .replace(QLatin1String("{{settings}}"), settingsTable());
}

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent)
{
    auto *browser = new QTextBrowser(this);
    setWindowTitle(title());
    makeWhite(*this);
    setFont(tahoma(13));
    // The page names the site but links nowhere: the toy opens the site only through its web controls.
    browser->setOpenLinks(false);
    browser->setFrameShape(QFrame::NoFrame);
    browser->document()->setDefaultFont(tahoma(13));
    browser->document()->setDefaultStyleSheet(
        QStringLiteral("h1 { color: %1; font-size: x-large; } h2 { color: %1; font-size: large; }"
                       "code { font-family: monospace; }")
            .arg(CaptionBlue.name()));
    browser->setHtml(page());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setIcon({});
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    resize(600, 640);
}

} // namespace pictavo
