#pragma once

#include "core/net/https_server.h"
#include "core/protocol/offer_body.h"
#include "core/receive/offer_guard.h"

#include <functional>
#include <optional>

namespace lumaro {

// Takes POST /transfer/request for a receive server: admits the offer against the guard's limits
// (answering 429/503 when it has no room, and 503 when it gives way to a lighter sender while its
// body is still arriving), reads the body, and parses it off the event loop, so that a large offer
// does not freeze the window. A malformed offer answers 500 with the reader's error. `hold` gets
// the new id and the parsed offer; it answers the request itself and keeps the guard's slot until
// it forgets the offer. Nothing is called when the server stopped meanwhile (the guard was
// cleared) or the sender left.
using OfferReader = std::function<std::optional<OfferBody>(const QByteArray& body, QString* error)>;
using OfferHolder = std::function<void(const QString& id, const QString& senderAddress, OfferBody offer)>;
void receiveOffer(PendingOfferGuard& guard, QObject* context, const HttpServerRequestPtr& request,
                  OfferReader read, OfferHolder hold);

} // namespace lumaro
