/*
 * Marks the ACIS reader as initialised once per process; concurrent InitStatic callers return only
 * after the flag is set.
 */
#include "ACISBase_Helper.hxx"

#include <atomic>
#include <mutex>

namespace morva {

namespace {
std::once_flag theInitFlag;
std::atomic<bool> theInitialized{false};
} // namespace

void ACISBase_Helper::InitStatic()
{
    std::call_once(theInitFlag, [] { theInitialized.store(true); });
}

bool ACISBase_Helper::IsInitialized() noexcept
{
    return theInitialized.load();
}

} // namespace morva
