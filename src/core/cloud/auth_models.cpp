/*
 * Converts the service's user object into an AuthUser in two passes. The first tests the types of
 * the known keys and gives up on any mismatch, so a half-read user is never returned. The second
 * copies the id, the email and the guest flag, leaving defaults where a key is absent.
 */
#include "core/cloud/auth_models.h"

namespace lumaro {

namespace {

using Json = nlohmann::ordered_json;

// Absent or null passes; present with another type fails the whole conversion.
template <typename Check> bool optionalOfType(const Json& json, const char* key, Check isType) {
    const auto it = json.find(key);
    return it == json.end() || it->is_null() || isType(*it);
}

bool isText(const Json& j) {
    return j.is_string();
}
bool isNumber(const Json& j) {
    return j.is_number();
}
// A number written with a fraction is a float to the JSON library, so a "sent_count" of 3.0 fails
// the conversion.
bool isInteger(const Json& j) {
    return j.is_number_integer();
}
bool isBool(const Json& j) {
    return j.is_boolean();
}

// Lets an id arrive as text or as a number: "42" and 42 both become the text 42, and null becomes
// empty.
QString anyAsText(const Json& j) {
    if (j.is_null()) return {};
    if (j.is_string()) return QString::fromStdString(j.get<std::string>());
    if (j.is_number_integer()) return QString::number(j.get<qint64>());
    if (j.is_number_unsigned()) return QString::number(j.get<quint64>());
    if (j.is_number_float()) return QString::number(j.get<double>());
    if (j.is_boolean()) return j.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return QString::fromStdString(j.dump());
}

} // namespace

std::optional<AuthUser> AuthUser::fromJson(const Json& json, const std::optional<QString>&) {
    if (!json.is_object()) return std::nullopt;
    const bool typesHold =
        optionalOfType(json, "email", isText) && optionalOfType(json, "storage_used", isNumber) &&
        optionalOfType(json, "storageUsed", isNumber) && optionalOfType(json, "display_name", isText) &&
        optionalOfType(json, "name", isText) && optionalOfType(json, "public_id", isText) &&
        optionalOfType(json, "isAdmin", isBool) && optionalOfType(json, "sent_count", isInteger) &&
        optionalOfType(json, "received_count", isInteger);
    if (!typesHold) return std::nullopt;
    AuthUser user;
    if (const auto id = json.find("id"); id != json.end()) user.id = anyAsText(*id);
    if (const auto email = json.find("email"); email != json.end() && email->is_string())
        user.email = QString::fromStdString(email->get<std::string>());
    // Not part of the type check above: a value that is not a boolean, such as 1, reads as false
    // and does not reject the user.
    if (const auto anon = json.find("is_anonymous"); anon != json.end())
        user.isAnonymous = anon->is_boolean() && anon->get<bool>();
    return user;
}

} // namespace lumaro
