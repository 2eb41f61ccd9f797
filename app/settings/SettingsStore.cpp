// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A setting takes its value from the first of these that gives it one: a locked system-wide file (the most
// important first), the command line, the user's file, the other system-wide files, the built-in default.
#include "settings/SettingsStore.h"

#include "language/Translations.h"
#include "settings/SettingDefinitions.h"
#include "settings/SettingsFilesWatch.h"

#include <QStandardPaths>

namespace pictavo {

namespace {

// Reads the system-wide files and the user's file into memory, merges them with the command line's
// options into one settings value, and notes for each setting which source gave it. Making the
// store, reading the files again and changing a setting share one order: the sources are brought
// up to date first, then resolve() rebuilds the value and its origins from them. Problems and
// warnings are put together on request from that same state, so they are right only after
// resolve() has run.
const QString FileInFolder = QStringLiteral("Pictavo/pictavo.conf");

} // namespace

SettingsLocations SettingsLocations::forThisAccount()
{
    SettingsLocations locations;
    locations.userFile =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + FileInFolder;
    // The first folder is the user's own; the system-wide ones follow in their order of importance.
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Counting from 1 keeps the user's file from being read again as a system-wide one, which may
    // lock settings. With one folder or none, nothing is added.
    for (qsizetype i = 1; i < folders.size(); ++i)
        locations.systemFiles << folders[i] + QLatin1Char('/') + FileInFolder;
    return locations;
}

SettingsStore::SettingsStore(SettingsLocations locations, std::map<QString, QString> options)
    : SettingsStore(std::move(locations), std::move(options), Following::Files)
{
}

SettingsStore::SettingsStore(SettingsLocations locations, std::map<QString, QString> options, Following following)
    : m_locations(std::move(locations)), m_options(std::move(options))
{
    readFiles();
    resolve();
    if (following == Following::Nothing)
        return;
    // Made after the first resolve(), so readFilesAgain() has a full earlier state to compare
    // with. The store is its parent and deletes it.
    auto *watch = new SettingsFilesWatch(QStringList{m_locations.userFile} + m_locations.systemFiles, this);
    connect(watch, &SettingsFilesWatch::filesChanged, this, &SettingsStore::readFilesAgain);
}

Settings SettingsStore::readOnce(SettingsLocations locations, std::map<QString, QString> options)
{
    return SettingsStore(std::move(locations), std::move(options), Following::Nothing).value();
}

void SettingsStore::readFiles()
{
    // Runs again on every reread, so the old contents must go first. The order of the locations is
    // kept, because resolve() ranks the files by it.
    m_systemFiles.clear();
    for (const QString &file : m_locations.systemFiles)
        m_systemFiles.push_back(readSettingsFile(file, true));
    m_userFile = readSettingsFile(m_locations.userFile, false);
}

void SettingsStore::readFilesAgain()
{
    // Copies taken before anything is reread. The save in change() can set off the watch too; if
    // the file reads back as what is already in memory, no second signal follows.
    const Settings value = m_value;
    const std::map<QString, SettingOrigin> origins = m_origins;
    const QStringList warned = warnings();
    readFiles();
    resolve();
    if (m_value != value || m_origins != origins || warnings() != warned)
        emit changed();
}

void SettingsStore::resolve()
{
    struct Layer
    {
        // Borrowed from the store's own members, so a layer must not outlive resolve() or a change
        // to those maps.
        const std::map<QString, QString> &values;
        SettingOrigin origin;
    };
    std::vector<Layer> layers;
    for (const SettingsFileContent &file : m_systemFiles) {
        if (file.locked)
            layers.push_back({file.values, {SettingOrigin::Source::SystemFile, file.path, true}});
    }
    // With web=gate as an option and web=off in a system-wide file, a locked file gives off and an
    // unlocked one gives gate.
    layers.push_back({m_options, {SettingOrigin::Source::CommandLine, {}, false}});
    layers.push_back({m_userFile.values, {SettingOrigin::Source::UserFile, m_userFile.path, false}});
    for (const SettingsFileContent &file : m_systemFiles) {
        if (!file.locked)
            layers.push_back({file.values, {SettingOrigin::Source::SystemFile, file.path, false}});
    }

    // Starting from the defaults lets a setting whose line was removed from a file fall back,
    // instead of keeping its old value.
    m_value = Settings{};
    m_origins.clear();
    for (const SettingDefinition &definition : settingDefinitions()) {
        for (const Layer &layer : layers) {
            const auto found = layer.values.find(definition.key);
            // A text that setIn refuses leaves the value untouched, so the search goes on to the
            // next layer.
            if (found != layer.values.end() && definition.setIn(m_value, found->second)) {
                m_origins[definition.key] = layer.origin;
                break;
            }
        }
    }
}

SettingOrigin SettingsStore::origin(const QString &key) const
{
    const auto found = m_origins.find(key);
    return found == m_origins.end() ? SettingOrigin{} : found->second;
}

QStringList SettingsStore::problems(const QString &key) const
{
    const SettingDefinition *definition = findSetting(key);
    QStringList found;
    // An empty value stands for the default, which the reader would not see in an empty word.
    const QString used = definition ? definition->valueIn(m_value) : QString();
    const QString usedShown = used.isEmpty() ? translated("SettingsStore", "the default") : used;
    const auto collect = [&](const SettingsFileContent &file) {
        for (const SettingsProblem &problem : file.problems) {
            if (problem.key == key)
                found << (definition ? translated("SettingsStore", "%1; using %2").arg(problem.text, usedShown) : problem.text);
        }
    };
    for (const SettingsFileContent &file : m_systemFiles)
        collect(file);
    collect(m_userFile);
    return found;
}

QStringList SettingsStore::warnings() const
{
    // The empty key gathers the problems that concern a whole file or a line rather than one
    // setting.
    QStringList lines = problems({});
    for (const SettingDefinition &definition : settingDefinitions()) {
        lines << problems(definition.key);
        const auto option = m_options.find(definition.key);
        const SettingOrigin used = origin(definition.key);
        // Told only when the lock makes a difference: with web locked to off, an option of gate is
        // named, an option of off is not.
        if (option != m_options.end() && used.locked && option->second != definition.valueIn(m_value))
            lines << translated("SettingsStore", "%1 is ignored: %2 fixes %3 to %4")
                         .arg(definition.optionFor(option->second), used.file, definition.key,
                              definition.valueIn(m_value));
    }
    return lines;
}

std::optional<QString> SettingsStore::change(const QString &key, const QString &value)
{
    const SettingDefinition *definition = findSetting(key);
    if (!definition)
        return translated("SettingsStore", "%1 is not a setting of this toy").arg(key);
    const std::optional<QString> accepted = definition->normalised(value);
    if (!accepted)
        return translated("SettingsStore", "%1=%2 is not accepted (%3)").arg(key, value, definition->accepted());
    if (origin(key).locked)
        return translated("SettingsStore", "%1 is fixed by %2").arg(key, origin(key).file);
    // Memory is touched only after the save succeeds, so a failure leaves value, origins and
    // options as they were.
    if (const std::optional<QString> failure = saveSetting(m_locations.userFile, key, *accepted))
        return failure;
    m_userFile.values[key] = *accepted;
    std::erase_if(m_userFile.problems, [&key](const SettingsProblem &problem) { return problem.key == key; });
    // The grown-up's choice outlasts this run, so it also outranks what the command line said for it.
    m_options.erase(key);
    resolve();
    emit changed();
    return std::nullopt;
}

} // namespace pictavo
