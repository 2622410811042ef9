#include "util/report_error.h"

#include <QDebug>

namespace lumaro {

void reportError(const QString& error, const QString& stack, const QVariantMap& extras) {
    QDebug d = qDebug().noquote();
    d << "[Lumaro] error report:" << error;
    if (!stack.isEmpty()) d << "\n" << stack;
    for (auto it = extras.cbegin(); it != extras.cend(); ++it)
        d << "\n  " << it.key() << "=" << it.value().toString();
}

} // namespace lumaro
