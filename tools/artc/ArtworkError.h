// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one error the artwork compiler raises: a file and what is wrong with it.
#pragma once

#include <QString>

#include <stdexcept>

namespace pictavo::artwork {

class ArtworkError : public std::runtime_error
{
public:
    ArtworkError(QString file, QString problem)
        : std::runtime_error((file + QStringLiteral(": ") + problem).toStdString()),
          m_file(std::move(file)), m_problem(std::move(problem))
    {
    }

    // The file the problem lies in, as the user named it.
    const QString &file() const { return m_file; }
    // What is wrong, in words an artist can act on.
    const QString &problem() const { return m_problem; }

private:
    QString m_file;
    QString m_problem;
};

} // namespace pictavo::artwork
