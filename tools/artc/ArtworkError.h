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
          file_(std::move(file)), problem_(std::move(problem))
    {
    }

    // The file the problem lies in, as the user named it.
    const QString &file() const { return file_; }
    // What is wrong, in words an artist can act on.
    const QString &problem() const { return problem_; }

private:
    QString file_;
    QString problem_;
};

} // namespace pictavo::artwork
