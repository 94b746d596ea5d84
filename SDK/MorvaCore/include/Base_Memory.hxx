// Memory services of the core library: the allocation functions every
// component uses, and the standard allocator over them.
#pragma once

#include <cstddef>
#include <limits>
#include <new>

#include "Base_Macros.hxx"

extern "C" {
//! Allocates size bytes; returns null when the memory is not available.
MORVACORE_EXPORT void* morva_malloc(std::size_t size);
//! Releases memory obtained from morva_malloc; null is ignored.
MORVACORE_EXPORT void morva_free(void* ptr);
}

namespace morva {

//! Standard allocator over morva_malloc and morva_free. A failed allocation
//! throws std::bad_alloc.
template <typename T>
class Base_Allocator
{
public:
    using value_type = T;

    Base_Allocator() noexcept = default;
    template <typename U>
    Base_Allocator(const Base_Allocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw std::bad_alloc();
        }
        void* p = morva_malloc(n * sizeof(T));
        if (!p) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t) noexcept { morva_free(p); }

    template <typename U>
    bool operator==(const Base_Allocator<U>&) const noexcept { return true; }
    template <typename U>
    bool operator!=(const Base_Allocator<U>&) const noexcept { return false; }
};

namespace Base_MemoryStatistics {
//! Bytes currently held through morva_malloc.
MORVACORE_EXPORT std::size_t CurrentBytes();
//! Largest value CurrentBytes reached since the last ResetPeak.
MORVACORE_EXPORT std::size_t PeakBytes();
MORVACORE_EXPORT void ResetPeak();
} // namespace Base_MemoryStatistics

} // namespace morva
