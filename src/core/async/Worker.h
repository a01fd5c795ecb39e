#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/async/Scheduler.h"
#include "core/async/Task.h"

namespace hollyfen {

/// A thread that does blocking work, one job after another in the order given. A job works on its own copies of
/// values and touches nothing of the game. Destroying the worker finishes the jobs it still has.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// The task gets the job's value or error, on the main thread and in a later frame.
    template <class Job, class Result = std::invoke_result_t<Job&>>
    Task<Result> Run(Job job) {
        Completion<Result> completion;
        Task<Result> task = completion.GetTask();
        Enqueue([job = std::move(job), completion = std::move(completion)]() mutable -> Action {
            try {
                if constexpr (std::is_void_v<Result>) {
                    job();
                    return [completion = std::move(completion)] { completion.Complete(); };
                } else {
                    Result value = job();
                    return [completion = std::move(completion), value = std::move(value)]() mutable {
                        completion.Complete(std::move(value));
                    };
                }
            } catch (...) {
                return
                    [completion = std::move(completion), error = std::current_exception()] { completion.Fail(error); };
            }
        });
        return task;
    }

    /// Runs the job on the thread, with nothing to do on the main thread after it.
    void Start(std::function<void()> job) {
        Enqueue([job = std::move(job)]() -> Action {
            job();
            return {};
        });
    }

    /// Blocks until every job given so far has run.
    void Drain();

private:
    struct Thread;

    /// The job runs on the thread, and the action it returns on the main thread.
    void Enqueue(std::function<Action()> job);

    std::unique_ptr<Thread> _thread;
};

}  // namespace hollyfen
