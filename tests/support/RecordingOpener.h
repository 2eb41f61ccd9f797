// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the desktop's URL handler and records what the toy asks it to open, so no browser starts.
#pragma once

#include "web/WebSite.h"

#include <QList>
#include <QUrl>

namespace testsupport {

class RecordingOpener final : public pictavo::UrlOpener
{
public:
    QList<QUrl> opened;
    void open(const QUrl &url, QWidget *) override { opened << url; }
};

} // namespace testsupport
