// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Error lines on standard error, whole-file writing and the offscreen platform, shared by the tools.
#include "CommandLineTool.h"

#include <QSaveFile>

#include <cstdio>
#include <utility>

namespace pictavo::tools {

CommandLineTool::CommandLineTool(QString name)
    : m_name(std::move(name))
{
}

int CommandLineTool::fail(const QString &subject, const QString &problem) const
{
    std::fprintf(stderr, "%s: %s: %s\n", qPrintable(m_name), qPrintable(subject), qPrintable(problem));
    return InputAtFault;
}

int CommandLineTool::usageError(const QString &message) const
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", qPrintable(m_name), qPrintable(message), qPrintable(m_name));
    return BadUsage;
}

int CommandLineTool::writeFile(const QString &path, const QByteArray &bytes) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(path, QStringLiteral("cannot be written (%1)").arg(file.errorString()));
    return Succeeded;
}

void drawWithoutAScreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace pictavo::tools
