#include "ACISBase_Helper.hxx"

#include <atomic>
#include <mutex>

#include <ShapeExtend.hxx>

namespace morva {

namespace {
std::once_flag theInitFlag;
std::atomic<bool> theInitialized{false};
} // namespace

void ACISBase_Helper::InitStatic()
{
    // The healing that completes the shapes loads its messages on first
    // use; loaded here, once, builds on several threads find them loaded.
    std::call_once(theInitFlag, [] {
        ShapeExtend::Init();
        theInitialized.store(true);
    });
}

bool ACISBase_Helper::IsInitialized() noexcept
{
    return theInitialized.load();
}

} // namespace morva
