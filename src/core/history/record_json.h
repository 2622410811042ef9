#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <QDateTime>
#include <QString>

// Pieces shared by the stored JSON forms of history and notification records.
namespace lumaro {

// Stored form of a timestamp: ISO 8601 with milliseconds; a local time carries no zone
// ("2025-03-07T09:15:02.123"), a UTC or offset time carries its "Z" or "+hh:mm".
QString toIsoString(const QDateTime& time);

// Reads ISO 8601 date-times as other producers write them: "T" or a space between date and
// time, any number of fraction digits, an optional zone. A zone-less text is local time.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

// A JSON scalar as text, the way a loosely typed producer would print it: strings as they are,
// integers in decimal, other numbers in their shortest form, booleans as "true"/"false".
// Null (and a missing key) gives nothing.
std::optional<QString> jsonScalarText(const nlohmann::ordered_json& value);

// A text member: nothing when missing or of another JSON kind.
std::optional<QString> stringMember(const nlohmann::ordered_json& object, const char* key);
// The same into `out`; false (and `out` untouched) when it is not there as text.
bool readStringMember(const nlohmann::ordered_json& object, const char* key, QString& out);

// The first of `keys` that `object` holds with a non-null value.
const nlohmann::ordered_json* firstPresent(const nlohmann::ordered_json& object,
                                           std::initializer_list<const char*> keys);

} // namespace lumaro
