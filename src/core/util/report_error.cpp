/*
 * Writes error reports to a debug logging category, with the caller's stack or one taken on the
 * spot where execinfo.h exists.
 */
#include "core/util/report_error.h"

#include <QLoggingCategory>

#if __has_include(<execinfo.h>)
#include <cstdlib>
#include <execinfo.h>
#define LUMARO_HAVE_BACKTRACE 1
#endif

namespace lumaro {

Q_LOGGING_CATEGORY(lcReport, "lumaro.report", QtDebugMsg)

QString currentStackTrace(int skipFrames) {
#ifdef LUMARO_HAVE_BACKTRACE
    void* frames[16];
    const int count = backtrace(frames, 16);
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols) return {};
    QStringList lines;
    // Numbering restarts at 0 after the skipped frames; skipping count or more gives an empty
    // text.
    for (int i = skipFrames; i < count; ++i)
        lines << QStringLiteral("#%1 %2").arg(i - skipFrames).arg(QString::fromLocal8Bit(symbols[i]));
    // The array and its strings are one allocation, so a single free releases both.
    std::free(symbols);
    return lines.join(QLatin1Char('\n'));
#else
    Q_UNUSED(skipFrames);
    return {};
#endif
}

void reportError(const QString& error, const QString& stack, const QVariantMap& extras) {
    QString text = QStringLiteral("[Lumaro] error report: ") + error;
    for (auto it = extras.cbegin(); it != extras.cend(); ++it)
        text += QStringLiteral("\n  %1 = %2").arg(it.key(), it.value().toString());
    // Two skipped frames leave out currentStackTrace() and this function, so the trace starts at
    // the caller.
    const QString trace = stack.isEmpty() ? currentStackTrace(2) : stack;
    if (!trace.isEmpty()) text += QStringLiteral("\n") + trace;
    qCDebug(lcReport).noquote() << text;
}

} // namespace lumaro
