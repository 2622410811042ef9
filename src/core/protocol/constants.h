#pragma once

#include <QtGlobal>

// Fixed numbers of the LAN protocol that every peer relies on.
namespace lumaro::protocol {

constexpr quint16 kDiscoveryPort = 53317;
constexpr quint16 kHttpsPort = 53318;
constexpr const char* kProtocolVersion = "1.0.0";
constexpr const char* kPlatform = "windows";
constexpr const char* kDiscoverType = "LUMARO_DISCOVER";
constexpr qint64 kMaxUploadBytes = 107374182400LL; // 100 × 1024³

} // namespace lumaro::protocol
