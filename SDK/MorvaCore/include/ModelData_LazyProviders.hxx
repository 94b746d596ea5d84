// The providers of a representation that have not run yet, and the lock that
// guards the representation's content. Providers run once, the first time
// the content is asked for; they are taken off the list before they run, so
// a provider that reads the representation it fills does not run itself
// again (the lock is recursive for the same reason).
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Base_ProgressStatus.hxx"

namespace morva {

template <typename Representation>
class ModelData_LazyProviders
{
public:
    using Provider = typename Representation::Provider;

    std::recursive_mutex& Mutex() const noexcept { return myMutex; }

    void Add(const std::shared_ptr<Provider>& provider)
    {
        std::lock_guard<std::recursive_mutex> lock(myMutex);
        myProviders.push_back(provider);
    }

    bool HasPending() const
    {
        std::lock_guard<std::recursive_mutex> lock(myMutex);
        return !myProviders.empty();
    }

    //! Runs every pending provider on the representation.
    void Run(Representation representation, Base_ProgressStatus& status)
    {
        std::lock_guard<std::recursive_mutex> lock(myMutex);
        auto providers = std::move(myProviders);
        myProviders.clear();
        for (const auto& provider : providers) {
            provider->Feed(representation, status);
        }
    }

    //! Runs the pending providers, if any, with a progress status of their own.
    void RunPending(const Representation& representation)
    {
        std::lock_guard<std::recursive_mutex> lock(myMutex);
        if (!myProviders.empty()) {
            Base_ProgressStatus status;
            Run(representation, status);
        }
    }

private:
    mutable std::recursive_mutex myMutex;
    std::vector<std::shared_ptr<Provider>> myProviders;
};

} // namespace morva
