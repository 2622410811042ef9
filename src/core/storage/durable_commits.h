#pragma once

#include "core/storage/partial_file.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <QObject>
#include <QString>
#include <thread>
#include <vector>

namespace lumaro {

// Makes complete partial files durable and gives them their final names on a thread of its own,
// so that the flush of one file overlaps the arrival of the next. Files that arrive while the
// disk syncs form the next batch: a batch pays for one flush of the file system's journal
// whatever its size, and one sync of each folder that gained names, after its renames. A file
// still gets its final name only after its own data is on disk.
//
// Outcomes come back on this object's thread, a batch at a time, after the folder sync.
class DurableCommits : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        stored,    // on disk under its final name (file()->finalPath())
        nameTaken, // synced, but the final name was taken meanwhile: moveToFinalName(nextName)
        failed,    // could not be written to disk (errorString()); nothing of it is left
        withdrawn, // withdrawn while it was being synced; nothing of it is left
    };

    class Job {
    public:
        Outcome outcome() const { return m_outcome; }
        QString errorString() const { return m_error; }
        // Once the outcome is known; stays with the job.
        PartialFile* file() const { return m_file.get(); }

    private:
        friend class DurableCommits;
        enum class State { queued, syncing, publishing, done };
        std::unique_ptr<PartialFile> m_file;
        std::function<void(const std::shared_ptr<Job>&)> m_done;
        State m_state = State::queued;
        bool m_withdrawn = false;
        Outcome m_outcome = Outcome::failed;
        QString m_error;
    };
    using Ticket = std::shared_ptr<Job>;
    using Done = std::function<void(const Ticket&)>;

    explicit DurableCommits(QObject* parent = nullptr);
    // Waits for the batch under way; files not yet synced are discarded.
    ~DurableCommits() override;

    // Takes a complete file (open, all bytes appended). `done` is called once with the outcome,
    // later, on this object's thread, unless the file is withdrawn before its sync began.
    Ticket submit(std::unique_ptr<PartialFile> file, Done done);

    enum class Withdrawal {
        removed,  // its temporary file is gone; `done` will not be called
        removing, // it is being synced: its temporary file goes right after, then `done` reports
                  // `withdrawn`; its name stays in use until then
        stored,   // too late: it is already under its final name, returned here
    };
    // Ends a file that is not needed any more (its transfer was cancelled). Never waits for the
    // disk; it may wait for a rename under way.
    Withdrawal withdraw(const Ticket& ticket, QString* finalPath = nullptr);

    // Files handed over whose sync has not finished (each holds an open descriptor).
    int unsynced() const;
    // Batches synced so far (diagnostics and tests).
    quint64 batches() const;

private:
    // Flushes of one batch run side by side: the file system joins them into one commit of its
    // journal, where one after the other each would wait for a commit (and a cache flush) of
    // its own.
    static constexpr int kSyncThreads = 4;

    void run();
    void help();
    // Runs task(0 .. count-1) on the worker and the helpers.
    void sideBySide(std::size_t count, const std::function<void(std::size_t)>& task);
    void deliver(std::vector<Ticket> batch);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;      // work or stop, for the worker
    std::condition_variable m_published; // a rename finished, for withdraw()
    std::deque<Ticket> m_queue;
    int m_syncing = 0;
    quint64 m_batches = 0;
    bool m_stop = false;
    std::thread m_worker;

    std::mutex m_poolMutex;
    std::condition_variable m_poolWake;
    std::condition_variable m_poolDone;
    std::vector<std::thread> m_helpers;
    const std::function<void(std::size_t)>* m_task = nullptr;
    std::size_t m_taskCount = 0;
    std::atomic<std::size_t> m_next{0};
    quint64 m_round = 0;
    int m_busy = 0;
    bool m_poolStop = false;
};

} // namespace lumaro
