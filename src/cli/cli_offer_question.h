#pragma once

#include "cli/cli_console.h"
#include "core/protocol/transfer_file_info.h"

#include <functional>
#include <QList>
#include <QObject>

namespace lumaro::cli {

// The offered entries under an offer's heading: size and name, the first twenty and a count of
// the rest.
void printOfferFiles(const QList<TransferFileInfo>& files);

// The terminal's question about one offer, for both receive commands: "Accept? [y/n]" with the
// seconds the session leaves, standard input read only while the question is open. What an
// answer does is the session's.
class OfferQuestion : public QObject {
    Q_OBJECT
public:
    explicit OfferQuestion(std::function<int()> secondsLeft, QObject* parent = nullptr);

    bool isOpen() const { return m_open; }
    bool inputClosed() const { return m_input.isClosed(); }
    // Opens the question; false, asking nothing, when no input is left to answer it.
    bool open();
    // The countdown moved: a terminal shows the new figure.
    void update();
    // Answered otherwise (time-out, Ctrl-C, withdrawn) or answered: reading stops.
    void close();

Q_SIGNALS:
    void answered(bool yes);
    // Standard input ended while the question was open.
    void inputEnded();

private:
    void prompt(bool first);

    std::function<int()> m_secondsLeft;
    StdinReader m_input;
    bool m_open = false;
};

} // namespace lumaro::cli
