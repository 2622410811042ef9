#include "core/util/log_categories.h"

// Warnings and worse by default; debug and info on request.
Q_LOGGING_CATEGORY(lcReceive, "lumaro.receive", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSend, "lumaro.send", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDiscovery, "lumaro.discovery", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStorage, "lumaro.storage", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTransfer, "lumaro.transfer", QtWarningMsg)
Q_LOGGING_CATEGORY(lcIdentity, "lumaro.identity", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "lumaro.app", QtWarningMsg)
