#pragma once

#include <nlohmann/json.hpp>
#include <QByteArray>
#include <QString>

// The bodies the receive servers answer with: compact JSON, and {"error": text} for refusals.
namespace lumaro::json_answer {

inline const QByteArray kContentType = "application/json; charset=utf-8";

inline QByteArray body(const nlohmann::ordered_json& json) {
    return QByteArray::fromStdString(json.dump());
}

inline QByteArray error(const QString& text) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["error"] = text.toStdString();
    return body(j);
}

} // namespace lumaro::json_answer
