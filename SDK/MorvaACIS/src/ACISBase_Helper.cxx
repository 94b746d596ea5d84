#include "ACISBase_Helper.hxx"

#include <atomic>

namespace morva {

namespace {
std::atomic<bool> theInitialized{false};
} // namespace

void ACISBase_Helper::InitStatic()
{
    // The parse builds its tables as constants; the B-rep half prepares its
    // own (the healing's messages) once, at the first transfer, before any
    // body is built.
    theInitialized.store(true);
}

bool ACISBase_Helper::IsInitialized() noexcept
{
    return theInitialized.load();
}

} // namespace morva
