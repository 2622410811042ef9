#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <QString>
#include <stdexcept>

// Strict readers for fields of wire objects: a missing or null field is "absent"; a field of any
// other JSON type than the expected one is an error, never silently converted.
namespace lumaro::json_fields {

struct TypeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::optional<QString> optionalString(const nlohmann::ordered_json& object, const char* key);
// Integers only (no floats, no booleans).
std::optional<qint64> optionalInteger(const nlohmann::ordered_json& object, const char* key);
// A non-negative integer that fits in 63 bits.
std::optional<qint64> optionalSize(const nlohmann::ordered_json& object, const char* key);

} // namespace lumaro::json_fields
