// Routes Qt SVG's log category to the active collector.
#include "SvgWarningCollector.h"

#include <QMessageLogContext>

#include <cstring>

namespace pictavo::artwork {

SvgWarningCollector *SvgWarningCollector::active_ = nullptr;

SvgWarningCollector::SvgWarningCollector() : previous_(qInstallMessageHandler(&SvgWarningCollector::handle))
{
    Q_ASSERT(active_ == nullptr);
    active_ = this;
}

SvgWarningCollector::~SvgWarningCollector()
{
    active_ = nullptr;
    qInstallMessageHandler(previous_);
}

void SvgWarningCollector::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fromSvg = context.category != nullptr && std::strcmp(context.category, "qt.svg") == 0;
    if (active_ != nullptr && fromSvg && type != QtDebugMsg && type != QtInfoMsg) {
        active_->warnings_.append(message);
        return;
    }
    if (active_ != nullptr && active_->previous_ != nullptr)
        active_->previous_(type, context, message);
}

} // namespace pictavo::artwork
