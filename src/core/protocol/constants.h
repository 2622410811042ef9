#pragma once

#include <QtGlobal>

// Fixed numbers of the LAN protocol that every peer relies on.
namespace lumaro::protocol {

constexpr quint16 kDiscoveryPort = 53317;
constexpr quint16 kHttpsPort = 53318;
constexpr const char* kProtocolVersion = "1.0.0";
// What this device announces as its platform: the peer's label under its name says it.
#if defined(Q_OS_WIN)
constexpr const char* kPlatform = "windows";
#elif defined(Q_OS_MACOS)
constexpr const char* kPlatform = "macos";
#else
constexpr const char* kPlatform = "linux";
#endif
constexpr const char* kDiscoverType = "LUMARO_DISCOVER";
// How long the receiving user has to answer an offer, and so how long its sender waits for the
// answer: both sides count it, each on its own clock.
constexpr int kAnswerWindowSeconds = 120;
constexpr qint64 kMaxUploadBytes = 107374182400LL; // 100 × 1024³
// Longer names from the network are cut to this many UTF-16 units. Our own screens allow 15; the
// bound only keeps a hostile name from widening every list, log line and peer answer.
constexpr int kMaxDeviceNameLength = 64;

} // namespace lumaro::protocol
