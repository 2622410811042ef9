/*
 * Builds the texts for passing on a transfer code and hands them to the sharer that was set, or to
 * the clipboard when there is none.
 */
#include "app/cloud/transfer_code_model.h"

#include "app/cloud/recipient_screen_model.h"
#include "core/update/product_urls.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lumaro {

namespace {
// One sharer for the whole process, used by every TransferCodeModel; while it is empty, share()
// falls back to the clipboard.
std::function<bool(const QString&)> g_sharer;

bool share(const QString& text) {
    if (g_sharer) return g_sharer(text);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(text);
    return true;
}
} // namespace

void TransferCodeModel::setSharer(std::function<bool(const QString&)> sharer) {
    g_sharer = std::move(sharer);
}

QString TransferCodeModel::receiveAddress() const {
    return product::siteReceiveUrl(code()).toString();
}

QString TransferCodeModel::hostName() const {
    return product::siteBaseUrl().host();
}

QString TransferCodeModel::shareCodeText() const {
    return QStringLiteral("Here's your Lumaro transfer code: ") + code() +
           QStringLiteral("\n\nReceive it at: ") + receiveAddress() +
           QStringLiteral("\n\nDownload Lumaro at ") + hostName();
}

bool TransferCodeModel::shareCode() {
    return share(shareCodeText());
}

bool TransferCodeModel::shareLink() {
    return share(receiveAddress());
}

// Goes to the clipboard directly, not through the sharer, and reports the code to
// ClipboardBannerSession so that its copiedTransferCode listeners can react.
void TransferCodeModel::copyCode() {
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(code());
    ClipboardBannerSession::instance()->notifyTransferCodeCopied(code());
}

} // namespace lumaro
