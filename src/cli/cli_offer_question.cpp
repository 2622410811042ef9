/*
 * Lists the files of an offer and runs the yes-or-no question about it. open() prompts and asks
 * the reader for a line; an unclear answer prompts again, while a clear one, the end of input or a
 * call to close() shuts the question. m_open is the shared guard that makes late input and
 * repeated calls harmless.
 */
#include "cli/cli_offer_question.h"

#include "cli/cli_common.h"
#include "core/util/transfer_texts.h"

namespace lumaro::cli {

namespace {
constexpr int kMaxListedFiles = 20;
}

void printOfferFiles(const QList<TransferFileInfo>& files) {
    Console& out = Console::instance();
    for (qsizetype i = 0; i < files.size() && i < kMaxListedFiles; ++i)
        out.line(
            QStringLiteral("    %1  %2")
                .arg(transfer_texts::sizeText(files[i].size).rightJustified(10), peerText(files[i].name)));
    // With 23 files, 20 are listed and "… and 3 more" follows.
    if (files.size() > kMaxListedFiles)
        out.line(QStringLiteral("    … and %1 more").arg(files.size() - kMaxListedFiles));
}

OfferQuestion::OfferQuestion(std::function<int()> secondsLeft, QObject* parent)
    : QObject(parent), m_secondsLeft(std::move(secondsLeft)) {
    connect(&m_input, &StdinReader::lineRead, this, [this](const QString& line) {
        if (!m_open) return;
        switch (readOfferAnswer(line)) {
        case OfferAnswer::yes:
            // Closed before the signal goes out, so that the receiver already finds isOpen()
            // false.
            close();
            return Q_EMIT answered(true);
        case OfferAnswer::no:
            close();
            return Q_EMIT answered(false);
        case OfferAnswer::neither:
            prompt(true);
            m_input.requestLine();
        }
    });
    connect(&m_input, &StdinReader::closed, this, [this] {
        if (!m_open) return;
        close();
        Q_EMIT inputEnded();
    });
}

bool OfferQuestion::open() {
    if (m_input.isClosed()) return false;
    m_open = true;
    prompt(true);
    m_input.requestLine();
    return true;
}

void OfferQuestion::update() {
    if (m_open) prompt(false);
}

void OfferQuestion::close() {
    if (!m_open) return;
    m_open = false;
    m_input.cancel();
    Console::instance().endProgress();
}

void OfferQuestion::prompt(bool first) {
    Console& out = Console::instance();
    const int secondsLeft = m_secondsLeft();
    // Only a terminal can redraw its line, so elsewhere the countdown is printed once, on opening
    // or after an unclear answer.
    if (out.isTerminal())
        out.progress(QStringLiteral("Accept? [y/n] %1s left ").arg(secondsLeft));
    else if (first)
        out.line(QStringLiteral("Accept? [y/n] (declined automatically in %1 s)").arg(secondsLeft));
}

} // namespace lumaro::cli
