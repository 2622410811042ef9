/*
 * Reads typed fields from a JSON object in two steps: a lookup that treats missing and null alike,
 * then a type check that throws an error naming the key. The size reader adds its sign check to
 * the integer reader.
 */
#include "core/protocol/json_fields.h"

#include <limits>

namespace lumaro::json_fields {

namespace {

// The pointer refers into `object` and is valid only while that lives unchanged.
const nlohmann::ordered_json* present(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

[[noreturn]] void wrongType(const char* key, const char* expected) {
    throw TypeError(std::string("\"") + key + "\" must be " + expected);
}

} // namespace

std::optional<QString> optionalString(const nlohmann::ordered_json& object, const char* key) {
    const auto* v = present(object, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) wrongType(key, "a string");
    return QString::fromStdString(v->get_ref<const std::string&>());
}

std::optional<qint64> optionalInteger(const nlohmann::ordered_json& object, const char* key) {
    const auto* v = present(object, key);
    if (!v) return std::nullopt;
    // The parser stores non-negative integers as unsigned, so they are tested first:
    // 9223372036854775808 would turn negative if read as signed.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max())) wrongType(key, "an integer in range");
        return qint64(u);
    }
    if (!v->is_number_integer()) wrongType(key, "an integer");
    return v->get<std::int64_t>();
}

std::optional<qint64> optionalSize(const nlohmann::ordered_json& object, const char* key) {
    const auto value = optionalInteger(object, key);
    // An absent field stays absent, and 0 is accepted.
    if (value && *value < 0) wrongType(key, "a non-negative integer");
    return value;
}

} // namespace lumaro::json_fields
