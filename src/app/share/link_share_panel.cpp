/*
 * Runs at most one link share at a time and turns its state into display texts. open() takes a
 * fresh selection and startShare() obtains a share from the service and forwards its signals;
 * setUsePin() replaces the share using the selection already held. stop() ends a share but keeps
 * the object, so its link and download rows stay readable, while dropShare() detaches and discards
 * it. Link, summary and rows are built on each read, so the signals only tell views to read again.
 */
#include "app/share/link_share_panel.h"

#include "core/i18n/translator_manager.h"
#include "core/identity/tls_cert_service.h"
#include "core/receive/receive_server_base.h"
#include "core/send/win_selected_item.h"
#include "core/util/transfer_texts.h"

#include <QCoreApplication>

namespace lumaro {

namespace {

QString uiText(const char* key) {
    return TranslatorManager::instance().localizations().text(QString::fromLatin1(key));
}

} // namespace

LinkSharePanel::LinkSharePanel(Deps deps, QObject* parent) : QObject(parent), m_d(std::move(deps)) {
    // Quitting ends every download, even while the panel is open.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { stop(); });
    // The summary and the download states are texts of the language in force.
    connect(&TranslatorManager::instance(), &TranslatorManager::languageChanged, this, [this] {
        Q_EMIT changed();
        Q_EMIT downloadsChanged();
    });
}

LinkSharePanel::~LinkSharePanel() {
    // Done in the body because m_ownService, destroyed with the other members afterwards, still
    // exists here.
    dropShare();
    // The routes stay on the server and find no share: every link answers 404.
}

// The lambdas hold the server by reference, so it must outlive the panel. Running state and port
// are asked for at each use, so link() follows a port that changes later.
LinkSharePanel* LinkSharePanel::forServer(ReceiveServerBase& server, std::function<QString()> deviceName,
                                          std::function<std::optional<ShareSelection>(QString*)> selection,
                                          QObject* parent) {
    auto service = std::make_unique<LinkShareService>([&server] { return server.identity().fingerprint(); },
                                                      std::move(deviceName));
    // Deps carries only this plain pointer; ownership moves to m_ownService once the panel exists.
    LinkShareService* raw = service.get();
    server.addRoutes([raw](HttpsServer& https) { raw->installRoutes(https); });
    Deps d;
    d.service = raw;
    d.serving = [&server] { return server.isRunning(); };
    d.port = [&server] { return server.port(); };
    d.address = [] { return LinkShareService::lanAddress(); };
    d.selection = std::move(selection);
    auto* panel = new LinkSharePanel(std::move(d), parent);
    panel->m_ownService = std::move(service);
    return panel;
}

// Text takes precedence: an item with text is shared as text and its files and folders are
// ignored. Otherwise files come first, skipping those without a path, then folders.
std::optional<ShareSelection> LinkSharePanel::shareOf(const WinSelectedItem& item, QString* error) {
    if (item.isEmpty()) {
        // A cleared error with no selection makes open() show its general "noFilesFoundToSend"
        // text.
        if (error) error->clear();
        return std::nullopt;
    }
    if (item.text) return textShareSelection(*item.text);
    QStringList paths;
    if (item.files)
        for (const PickedFile& f : *item.files)
            if (!f.path.isEmpty()) paths << f.path;
    paths += item.folders;
    return collectShareSelection(paths, error);
}

QString LinkSharePanel::link() const {
    // A stopped share still yields its link, because stop() keeps m_share; active() tells whether
    // it is in force.
    if (!m_share) return {};
    return LinkShareService::linkFor(m_d.address ? m_d.address() : QHostAddress(QHostAddress::LocalHost),
                                     m_d.port ? m_d.port() : 0, m_share->token());
}

QString LinkSharePanel::summary() const {
    if (!m_selection) return {};
    // simplified() folds line breaks and runs of spaces into single spaces before the cut at 80
    // characters, so the text fits on one line.
    if (m_selection->text) return m_selection->text->simplified().left(80);
    return QStringLiteral("%1 · %2").arg(
        TranslatorManager::instance().localizations().nFiles(int(m_selection->files.size())),
        transfer_texts::sizeText(m_selection->totalSize()));
}

QVariantList LinkSharePanel::downloads() const {
    QVariantList rows;
    if (!m_share) return rows;
    const auto& list = m_share->downloads();
    // Newest first.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        const ShareDownload& d = *it;
        QString status;
        // A total of 0 gives 0.0 instead of a division by zero, and the cap holds the value at
        // 1.0: 250 of 1000 bytes is 0.25, 1200 of 1000 is 1.0.
        double progress = d.total > 0 ? std::min(1.0, double(d.bytes) / double(d.total)) : 0.0;
        switch (d.state) {
        case ShareDownload::State::running:
            status = transfer_texts::percentText(progress);
            break;
        case ShareDownload::State::done:
            status = uiText("complete");
            // Forced to full, since a finished download with a total of 0 would otherwise show
            // 0.0. Stopped and failed ones keep the fraction they reached.
            progress = 1.0;
            break;
        case ShareDownload::State::stopped:
            status = uiText("cancelledLabel");
            break;
        case ShareDownload::State::failed:
            status = uiText("failedLabel");
            break;
        }
        rows.append(
            QVariantMap{{QStringLiteral("item"), d.item.isEmpty() ? uiText("shareWholeShare") : d.item},
                        {QStringLiteral("address"), d.address},
                        {QStringLiteral("time"), d.started.toLocalTime().toString(QStringLiteral("HH:mm"))},
                        {QStringLiteral("status"), status},
                        {QStringLiteral("progress"), progress},
                        {QStringLiteral("running"), d.state == ShareDownload::State::running}});
    }
    return rows;
}

bool LinkSharePanel::open() {
    // The previous share ends even when no new one can start, and the PIN choice goes back to off
    // with each opening.
    dropShare();
    m_error.clear();
    m_usePin = false;
    QString why;
    m_selection = m_d.selection ? m_d.selection(&why) : std::nullopt;
    if (!m_selection) {
        m_error = why.isEmpty() ? uiText("noFilesFoundToSend") : why;
        Q_EMIT changed();
        Q_EMIT downloadsChanged();
        return false;
    }
    const bool ok = startShare();
    Q_EMIT changed();
    Q_EMIT downloadsChanged();
    return ok;
}

// Callers must have set m_selection, which is dereferenced here, and have dropped the old share.
// They also emit the change signals, on success and on failure.
bool LinkSharePanel::startShare() {
    if (!m_d.service || !m_d.serving || !m_d.serving()) {
        m_error = uiText("shareUnavailable");
        return false;
    }
    m_share = m_d.service->startShare(*m_selection, m_usePin ? LinkShareService::makePin(6) : QString(),
                                      false, this);
    if (!m_share) return false;
    connect(m_share, &LinkShare::downloadStarted, this, &LinkSharePanel::downloadsChanged);
    connect(m_share, &LinkShare::downloadChanged, this, &LinkSharePanel::downloadsChanged);
    // Keeps active() current in views when the share stops by a route other than stop() here.
    connect(m_share, &LinkShare::stopped, this, &LinkSharePanel::changed);
    return true;
}

void LinkSharePanel::setUsePin(bool on) {
    if (on == m_usePin || !m_selection) return;
    // Set before the restart because startShare() reads it to decide whether the new share gets a
    // PIN.
    m_usePin = on;
    dropShare();
    startShare();
    Q_EMIT changed();
    Q_EMIT downloadsChanged();
}

void LinkSharePanel::stop() {
    if (!m_share) return;
    m_share->stop();
    Q_EMIT changed();
    Q_EMIT downloadsChanged();
}

// The pointer is cleared and the signals are cut before stop(), so the old share's stopped signal
// cannot refresh views halfway through a replacement. deleteLater() lets code of the share that is
// still on the call stack finish first.
void LinkSharePanel::dropShare() {
    if (!m_share) return;
    LinkShare* share = m_share;
    m_share = nullptr;
    share->disconnect(this);
    share->stop();
    share->deleteLater();
}

} // namespace lumaro
