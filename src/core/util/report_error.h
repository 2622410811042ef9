#pragma once

#include <QString>
#include <QVariantMap>

namespace lumaro {

// Hands an error to the crash-report facility. No such service is configured, so the report
// (error, stack and context entries) is written to the debug log through the "lumaro.report"
// category. Without a stack from the caller, the current call stack is recorded where the
// platform can list it.
void reportError(const QString& error, const QString& stack = {}, const QVariantMap& extras = {});

// The current call stack as text, one frame a line; empty where the platform cannot list it.
QString currentStackTrace(int skipFrames = 1);

} // namespace lumaro
