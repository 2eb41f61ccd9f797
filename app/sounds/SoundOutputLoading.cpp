// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed module is found from the program's own folder, so that an install anywhere, or a package that
// moves the program to another folder of the same depth, still finds it.
#include "sounds/SoundOutputLoading.h"

#include "sounds/SoundOutput.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace pictavo {

namespace {

class SilentPlayer final : public SoundPlayer
{
public:
    explicit SilentPlayer(QString why) : m_why(std::move(why)) {}
    void play(Sound) override {}
    QString whyNotHeard() const override { return m_why; }

private:
    QString m_why;
};

} // namespace

std::unique_ptr<SoundPlayer> loadSoundOutput()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QString problem;
    for (const QString &folder : {programFolder, programFolder + QStringLiteral("/" PICTAVO_MODULES_FROM_PROGRAM)}) {
        QPluginLoader loader(folder + QLatin1Char('/') + QLatin1String(SoundOutputFileName));
        if (auto *output = qobject_cast<SoundOutput *>(loader.instance()))
            return output->makePlayer();
        // Where it is installed comes last: its problem is the one to tell.
        problem = loader.errorString();
    }
    return std::make_unique<SilentPlayer>(
        QCoreApplication::translate("pictavo::ToySounds", "The toy's sound output cannot be loaded: %1").arg(problem));
}

} // namespace pictavo
