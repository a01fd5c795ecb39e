/*
 * Runs jobs in order on one thread, started with the first job, and posts the action that a job
 * returns to the main thread. Inline mode runs the job inside `Enqueue` but posts its action all
 * the same. One condition variable wakes both the loop and `Drain`, hence the calls to
 * `notify_all`.
 */
#include "core/async/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace hollyfen {

struct Worker::Thread {
    ~Thread() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    void Loop() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Stopping counts only once the queue is empty, so jobs already queued still run
            // before the join.
            if (jobs.empty()) {
                return;
            }
            // The job keeps its place while it runs, so that an empty queue means that all is done.
            Action job = std::move(jobs.front());
            lock.unlock();
            job();
            // Frees the job's captures unlocked, and before `Drain` can see the queue empty.
            job = nullptr;
            lock.lock();
            jobs.pop_front();
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Action> jobs;
    bool stopping = false;
    // Declared last, since the thread starts at once and uses the members above.
    std::thread thread{[this] { Loop(); }};
};

Worker::Worker() = default;
Worker::~Worker() = default;

void Worker::Drain() {
    if (_thread) {
        std::unique_lock lock(_thread->mutex);
        _thread->changed.wait(lock, [this] { return _thread->jobs.empty(); });
    }
}

void Worker::Enqueue(std::function<Action()> job) {
    const Scheduler& scheduler = Scheduler::Current();
    if (scheduler.RunsWorkersInline()) {
        if (Action action = job()) {
            scheduler.Poster().Post(std::move(action));
        }
        return;
    }
    if (!_thread) {
        _thread = std::make_unique<Thread>();
    }
    {
        const std::scoped_lock lock(_thread->mutex);
        // The poster is copied on the calling thread, so this wrapper needs no access to the
        // scheduler.
        _thread->jobs.emplace_back([job = std::move(job), poster = scheduler.Poster()] {
            if (Action action = job()) {
                poster.Post(std::move(action));
            }
        });
    }
    _thread->changed.notify_all();
}

}  // namespace hollyfen
