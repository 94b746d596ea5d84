// Runs work on a thread with a small stack (512 KB by default), so that a
// walk whose recursion grows with its input crashes in the test instead of
// passing by the luck of a large main-thread stack. What the work throws is
// thrown again on the calling thread.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>

namespace dwgtest {

inline void RunOnSmallStack(const std::function<void()>& work, std::size_t stackBytes = 512 * 1024)
{
    struct Job
    {
        const std::function<void()>* work;
        std::exception_ptr failure;
    } job{&work, nullptr};
    const auto run = [](void* argument) -> void* {
        Job& self = *static_cast<Job*>(argument);
        try {
            (*self.work)();
        } catch (...) {
            self.failure = std::current_exception();
        }
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    const int started = pthread_create(&thread, &attributes, run, &job);
    pthread_attr_destroy(&attributes);
    if (started != 0) {
        throw std::runtime_error("no thread with a small stack could be started");
    }
    pthread_join(thread, nullptr);
    if (job.failure) {
        std::rethrow_exception(job.failure);
    }
}

} // namespace dwgtest
