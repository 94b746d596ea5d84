#include "Base_Memory.hxx"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

// A small header in front of every block records its size, so the
// statistics stay exact without asking the C library.
constexpr std::size_t kHeader = alignof(std::max_align_t) > sizeof(std::size_t)
                                    ? alignof(std::max_align_t)
                                    : sizeof(std::size_t);

std::atomic<std::size_t> theCurrent{0};
std::atomic<std::size_t> thePeak{0};

void NotePeak(std::size_t now)
{
    std::size_t peak = thePeak.load(std::memory_order_relaxed);
    while (now > peak && !thePeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

} // namespace

extern "C" void* morva_malloc(std::size_t size)
{
    if (size > SIZE_MAX - kHeader) {
        return nullptr;
    }
    auto* raw = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!raw) {
        return nullptr;
    }
    std::memcpy(raw, &size, sizeof size);
    NotePeak(theCurrent.fetch_add(size, std::memory_order_relaxed) + size);
    return raw + kHeader;
}

extern "C" void morva_free(void* ptr)
{
    if (!ptr) {
        return;
    }
    auto* raw = static_cast<unsigned char*>(ptr) - kHeader;
    std::size_t size;
    std::memcpy(&size, raw, sizeof size);
    theCurrent.fetch_sub(size, std::memory_order_relaxed);
    std::free(raw);
}

namespace morva::Base_MemoryStatistics {

std::size_t CurrentBytes() { return theCurrent.load(std::memory_order_relaxed); }
std::size_t PeakBytes() { return thePeak.load(std::memory_order_relaxed); }
void ResetPeak() { thePeak.store(theCurrent.load(std::memory_order_relaxed), std::memory_order_relaxed); }

} // namespace morva::Base_MemoryStatistics
