/*
 * Builds and destroys the binding objects in blocks from morva_malloc, pairing placement new with
 * an explicit destructor call and morva_free. The two templates hold that pairing, and the public
 * functions only choose the type.
 */
#include "DWGExport_BindingObjects.hxx"

#include <new>
#include <utility>

#include <Base_Memory.hxx>

namespace morva::internal {

namespace {

template <typename T, typename... Args>
T* MakeInSDKMemory(Args&&... args)
{
    void* block = morva_malloc(sizeof(T));
    if (!block) {
        throw std::bad_alloc();
    }
    // Nobody owns the block yet, so a throwing constructor must give it back before the exception
    // travels on.
    try {
        return new (block) T(std::forward<Args>(args)...);
    } catch (...) {
        morva_free(block);
        throw;
    }
}

template <typename T>
void DestroyInSDKMemory(T* object) noexcept
{
    if (object) {
        // The destructor runs while the memory is still valid; morva_free alone would not run it.
        object->~T();
        morva_free(object);
    }
}

} // namespace

DWG_ReaderParameters* DWGExport_BindingObjects::NewParameters()
{
    return MakeInSDKMemory<DWG_ReaderParameters>();
}

DWG_ReaderParameters* DWGExport_BindingObjects::ShareParameters(const DWG_ReaderParameters& source)
{
    return MakeInSDKMemory<DWG_ReaderParameters>(source);
}

void DWGExport_BindingObjects::DeleteParameters(DWG_ReaderParameters* parameters) noexcept
{
    DestroyInSDKMemory(parameters);
}

DWG_Reader* DWGExport_BindingObjects::NewReader()
{
    return MakeInSDKMemory<DWG_Reader>();
}

void DWGExport_BindingObjects::DeleteReader(DWG_Reader* reader) noexcept
{
    DestroyInSDKMemory(reader);
}

} // namespace morva::internal
