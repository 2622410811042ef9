/*
 * Holds the parts of offer handling that do not depend on the server's own offer type: the JSON
 * answers about an offer's state, and the opening and closing of the listener.
 */
#include "core/receive/pending_offers.h"

#include "core/net/json_answer.h"
#include "core/util/log_categories.h"

#include <nlohmann/json.hpp>

namespace lumaro {

namespace offer_answers {

void pending(const HttpServerRequestPtr& request, const QString& id) {
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    answer["pending"] = true;
    answer["transferId"] = id.toStdString();
    request->respond(200, json_answer::kContentType, json_answer::body(answer));
}

void status(const HttpServerRequestPtr& request, std::optional<bool> decision) {
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    // An empty decision is tested first, because reading its value would be undefined.
    answer["status"] = !decision ? "pending" : *decision ? "accepted" : "declined";
    request->respond(200, json_answer::kContentType, json_answer::body(answer));
}

void unknown(const HttpServerRequestPtr& request) {
    request->respond(404, json_answer::kContentType,
                     json_answer::error(QStringLiteral("Unknown or expired transfer")));
}

} // namespace offer_answers

HttpsServer* openReceiveListener(QObject* owner, const HttpServerLimits& limits, const QSslConfiguration& tls,
                                 const QHostAddress& address, quint16 port,
                                 const std::function<void(HttpsServer&)>& addRoutes, QString* error) {
    auto* server = new HttpsServer(limits, owner);
    // Routes go in before listen(), so that the first connection already finds them.
    addRoutes(*server);
    if (!server->listen(tls, address, port)) {
        if (error) *error = server->errorString();
        qCWarning(lcReceive) << "cannot serve port" << port << ":" << server->errorString();
        delete server;
        return nullptr;
    }
    if (error) error->clear();
    return server;
}

void closeReceiveListener(HttpsServer*& server) {
    if (!server) return;
    // The caller's pointer is null before close() runs, so abort handlers called from there cannot
    // reach the closing server through it. Deletion waits for the event loop, as the caller may be
    // running inside one of the server's handlers.
    HttpsServer* closing = std::exchange(server, nullptr);
    closing->close();
    closing->deleteLater();
}

} // namespace lumaro
