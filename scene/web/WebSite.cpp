// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's URL handler starts the browser; its result is deliberately ignored, as the toy stays silent.
#include "web/WebSite.h"

#include <QDesktopServices>

namespace pictavo {

namespace {

class DesktopUrlOpener final : public UrlOpener
{
public:
    void open(const QUrl &url, QWidget *) override { QDesktopServices::openUrl(url); }
};

UrlOpener *&currentOpener()
{
    static DesktopUrlOpener desktop;
    static UrlOpener *current = &desktop;
    return current;
}

} // namespace

QString siteAddress()
{
    return QStringLiteral(PICTAVO_SITE_ADDRESS);
}

void openWebSite(QWidget *window)
{
    currentOpener()->open(QUrl(QStringLiteral("http://") + siteAddress()), window);
}

ScopedUrlOpener::ScopedUrlOpener(UrlOpener &opener) : m_previous(currentOpener())
{
    currentOpener() = &opener;
}

ScopedUrlOpener::~ScopedUrlOpener()
{
    currentOpener() = m_previous;
}

} // namespace pictavo
