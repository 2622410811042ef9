/*
 * Makes finished files durable in batches, away from the thread that submits them. submit() queues
 * a job; run(), on the worker thread, takes the whole queue, syncs the files in parallel through
 * sideBySide(), renames them one by one, syncs their folders and posts the batch to deliver(),
 * which calls the callbacks in this object's thread. m_mutex guards the queue and the job states,
 * through which withdraw() and run() agree on who removes a file; m_poolMutex guards the helpers'
 * rounds.
 */
#include "core/storage/durable_commits.h"

#include <algorithm>
#include <atomic>
#include <QFileInfo>
#include <QSet>

namespace lumaro {

DurableCommits::DurableCommits(QObject* parent) : QObject(parent) {
    // Starts at 1 because the worker takes tasks too. The helpers exist before the worker starts,
    // since it reads m_helpers.
    for (int i = 1; i < kSyncThreads; ++i)
        m_helpers.emplace_back([this] { help(); });
    m_worker = std::thread([this] { run(); });
}

void DurableCommits::help() {
    quint64 seen = 0;
    for (;;) {
        {
            std::unique_lock lock(m_poolMutex);
            // Comparing round numbers, not a flag, lets each helper join a round once and ignore
            // spurious wake-ups.
            m_poolWake.wait(lock, [&] { return m_poolStop || m_round != seen; });
            if (m_poolStop) return;
            seen = m_round;
        }
        for (std::size_t i; (i = m_next++) < m_taskCount;)
            (*m_task)(i);
        {
            std::lock_guard lock(m_poolMutex);
            --m_busy;
        }
        m_poolDone.notify_all();
    }
}

void DurableCommits::sideBySide(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (count == 1) return task(0);
    {
        std::lock_guard lock(m_poolMutex);
        m_task = &task;
        m_taskCount = count;
        m_next = 0;
        // Counts helpers, not tasks: with three helpers and two tasks, those that find no index
        // left still report back.
        m_busy = int(m_helpers.size());
        ++m_round;
    }
    m_poolWake.notify_all();
    for (std::size_t i; (i = m_next++) < count;)
        task(i);
    std::unique_lock lock(m_poolMutex);
    // Waits for every helper, because m_task points at the caller's function and the next round
    // resets m_next.
    m_poolDone.wait(lock, [this] { return m_busy == 0; });
}

DurableCommits::~DurableCommits() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // The worker goes first: it may be inside sideBySide(), which needs the helpers to finish its
    // round. A batch already begun is completed; jobs still queued are not started.
    m_worker.join();
    {
        std::lock_guard lock(m_poolMutex);
        m_poolStop = true;
    }
    m_poolWake.notify_all();
    for (std::thread& helper : m_helpers)
        helper.join();
    // Nobody waits for these any more: their temporary files go.
    for (const Ticket& job : m_queue)
        job->m_file->discard();
}

DurableCommits::Ticket DurableCommits::submit(std::unique_ptr<PartialFile> file, Done done) {
    auto job = std::make_shared<Job>();
    job->m_file = std::move(file);
    job->m_done = std::move(done);
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(job);
    }
    m_wake.notify_one();
    return job;
}

DurableCommits::Withdrawal DurableCommits::withdraw(const Ticket& job, QString* finalPath) {
    std::unique_lock lock(m_mutex);
    switch (job->m_state) {
    case Job::State::queued: {
        const auto it = std::find(m_queue.begin(), m_queue.end(), job);
        if (it != m_queue.end()) m_queue.erase(it);
        job->m_state = Job::State::done;
        job->m_outcome = Outcome::withdrawn;
        job->m_done = nullptr;
        lock.unlock();
        job->m_file->discard();
        return Withdrawal::removed;
    }
    case Job::State::syncing:
        // The worker may be syncing this file, so only a flag is set and run() discards it
        // afterwards. The callback stays set and reports Outcome::withdrawn.
        job->m_withdrawn = true;
        return Withdrawal::removing;
    case Job::State::publishing:
        // A rename: no disk wait.
        m_published.wait(lock, [&] { return job->m_state == Job::State::done; });
        break;
    case Job::State::done:
        break;
    }
    // Cleared under the lock, so a delivery that has not yet picked up the callback finds none.
    job->m_done = nullptr;
    if (job->m_outcome == Outcome::stored) {
        if (finalPath) *finalPath = job->m_file->finalPath();
        return Withdrawal::stored;
    }
    // Synced but not renamed, or already gone.
    job->m_outcome = Outcome::withdrawn;
    lock.unlock();
    job->m_file->discard();
    return Withdrawal::removed;
}

int DurableCommits::unsynced() const {
    std::lock_guard lock(m_mutex);
    // A job leaves this count when run() moves past its sync, before the rename. Three jobs in the
    // batch and two queued give 5, then 4 after the first.
    return int(m_queue.size()) + m_syncing;
}

quint64 DurableCommits::batches() const {
    std::lock_guard lock(m_mutex);
    return m_batches;
}

void DurableCommits::run() {
    for (;;) {
        std::vector<Ticket> batch;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            batch.assign(m_queue.begin(), m_queue.end());
            m_queue.clear();
            for (const Ticket& job : batch)
                job->m_state = Job::State::syncing;
            m_syncing = int(batch.size());
        }
        // Elements are char because threads write neighbouring ones at once; vector<bool> packs
        // them into shared bytes.
        std::vector<char> synced(batch.size());
        sideBySide(batch.size(), [&](std::size_t i) { synced[i] = batch[i]->m_file->syncData(); });
        QSet<QString> folders;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            Job& job = *batch[i];
            bool withdrawn;
            {
                std::lock_guard lock(m_mutex);
                // Flag and state are handled under one lock, so a withdrawal either is seen here
                // or finds the job publishing and waits for the outcome.
                withdrawn = job.m_withdrawn;
                job.m_state = withdrawn ? Job::State::done : Job::State::publishing;
                --m_syncing;
            }
            Outcome outcome;
            QString error;
            if (withdrawn) {
                job.m_file->discard();
                outcome = Outcome::withdrawn;
            } else if (!synced[i]) {
                outcome = Outcome::failed;
                error = job.m_file->errorString();
            } else {
                switch (job.m_file->moveToFinalName({}, false)) {
                case PartialFile::Move::moved:
                    outcome = Outcome::stored;
                    // A set, so many files in one folder cost a single folder sync.
                    folders.insert(QFileInfo(job.m_file->finalPath()).absolutePath());
                    break;
                case PartialFile::Move::taken:
                    outcome = Outcome::nameTaken;
                    break;
                case PartialFile::Move::failed:
                    outcome = Outcome::failed;
                    error = job.m_file->errorString();
                    break;
                }
            }
            {
                std::lock_guard lock(m_mutex);
                job.m_outcome = outcome;
                job.m_error = error;
                job.m_state = Job::State::done;
            }
            m_published.notify_all();
        }
        // The names become durable before anyone hears of them.
        for (const QString& folder : std::as_const(folders))
            syncFolderToDisk(folder);
        {
            std::lock_guard lock(m_mutex);
            ++m_batches;
        }
        QMetaObject::invokeMethod(
            this, [this, batch = std::move(batch)]() mutable { deliver(std::move(batch)); },
            Qt::QueuedConnection);
    }
}

void DurableCommits::deliver(std::vector<Ticket> batch) {
    for (const Ticket& job : batch) {
        Done done;
        {
            std::lock_guard lock(m_mutex);
            done = std::move(job->m_done); // none once withdrawn
            job->m_done = nullptr;
        }
        // Called without the lock, so a callback may itself submit or withdraw.
        if (done) done(job);
    }
}

} // namespace lumaro
