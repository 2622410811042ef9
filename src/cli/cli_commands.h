#pragma once

#include <QStringList>

namespace lumaro::cli {

// Each runs one command on the already created application object and returns its exit code.
// `args` starts with the program name, followed by the command's own arguments.
int runList(const QStringList& args);
int runSend(const QStringList& args);
int runReceive(const QStringList& args);
int runIdentity(const QStringList& args);
int runCloud(const QStringList& args);
int runDevices(const QStringList& args);
// Shares files, folders or a text by link for browsers.
int runShare(const QStringList& args);
// The mobile-flavour stack: "receive --mobile" and "list --gossip".
int runMobileReceive(const QStringList& args);
int runGossipList(const QStringList& args);

} // namespace lumaro::cli
