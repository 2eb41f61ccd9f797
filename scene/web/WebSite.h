// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the toy opens the maker's web site: "http://" and the configured host name, in the user's browser.
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace pictavo {

// The host name the build was configured with.
QString siteAddress();

// Hands the page to the desktop on behalf of the window; never through a shell, never waiting, never reporting.
void openWebSite(QWidget *window);

// What actually opens a URL; tests put a recording one in place.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl &url, QWidget *window) = 0;
};

class ScopedUrlOpener
{
public:
    explicit ScopedUrlOpener(UrlOpener &opener);
    ~ScopedUrlOpener();
    ScopedUrlOpener(const ScopedUrlOpener &) = delete;
    ScopedUrlOpener &operator=(const ScopedUrlOpener &) = delete;

private:
    UrlOpener *m_previous;
};

} // namespace pictavo
