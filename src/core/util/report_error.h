#pragma once

#include <QString>
#include <QVariantMap>

namespace lumaro {

// Hands an error to the crash-report facility. No such service is configured, so the report
// (error, stack and context entries) goes to the debug log.
void reportError(const QString& error, const QString& stack = {}, const QVariantMap& extras = {});

} // namespace lumaro
