// The objects of a parse by handle, and the typed look-ups through it.
#pragma once

#include <cstdint>
#include <map>

#include <Base_HandledObject.hxx>

#include "DWGSchema_BaseEntity.hxx"

namespace morva::internal {

using DWGRM_HandleMap = std::map<uint64_t, Base_Handle<DWGSchema_BaseEntity>, std::less<uint64_t>,
                                 Base_Allocator<std::pair<const uint64_t, Base_Handle<DWGSchema_BaseEntity>>>>;

//! The object of a handle (exact match), or null.
inline DWGSchema_BaseEntity* DWGRM_FindObject(const DWGRM_HandleMap& objects, uint64_t handle)
{
    const auto it = objects.find(handle);
    return it == objects.end() ? nullptr : it->second.get();
}

//! The object of a handle when it is a T, else null.
template <typename T>
const T* DWGRM_FindAs(const DWGRM_HandleMap& objects, uint64_t handle)
{
    return dynamic_cast<const T*>(DWGRM_FindObject(objects, handle));
}

} // namespace morva::internal
