#pragma once

#include "core/protocol/local_device.h"

#include <optional>
#include <QList>
#include <QStringList>
#include <QVariant>

// Reading the arguments that the mobile-flavour routes carry in their extra map: values put there
// by C++ keep their types, values that came through QML arrive as lists and maps.
namespace lumaro::route_args {

std::optional<LocalDevice> device(const QVariant& value);
QList<LocalDevice> devices(const QVariant& value);
QStringList strings(const QVariant& value);

} // namespace lumaro::route_args
