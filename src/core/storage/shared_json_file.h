#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <QLockFile>
#include <QString>

namespace lumaro {

// A JSON object file that several processes (the desktop application and lumaro-cli) change at
// the same time. Every change is a read-modify-write done under an advisory lock file next to it
// ("<file>.lock"), and the file itself is only ever replaced whole, atomically.
class SharedFileLock {
public:
    // Waits up to `waitMs` for the lock (the file's folder must exist). A lock left behind by a process that
    // died (kill -9, power loss) is taken over at once; one held longer than the stale time by a live process
    // too.
    explicit SharedFileLock(const QString& filePath, int waitMs = kDefaultWaitMs);
    ~SharedFileLock();
    SharedFileLock(const SharedFileLock&) = delete;
    SharedFileLock& operator=(const SharedFileLock&) = delete;

    // False when the lock could not be had in time; the caller goes on without it (a lost update
    // is better than a lost write), since no reader can ever see a partial file.
    bool isLocked() const { return m_locked; }

    static constexpr int kDefaultWaitMs = 5000;
    static constexpr int kStaleMs = 15000;

private:
    static void removeStaleTemporaries(const QString& filePath);

    QLockFile m_lock;
    bool m_locked = false;
};

struct JsonFileRead {
    enum class Status { absent, ok, unreadable, damaged };
    Status status = Status::absent;
    nlohmann::ordered_json object = nlohmann::ordered_json::object(); // empty unless ok
    QByteArray raw;                                                   // the bytes, when read
    QString error;                                                    // unreadable: why
};

// Reads a file that must hold one JSON object. Bad UTF-8, another JSON kind or bytes that are not
// JSON at all are "damaged"; a file that exists but cannot be opened is "unreadable".
JsonFileRead readJsonObjectFile(const QString& path);

} // namespace lumaro
