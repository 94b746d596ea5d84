// Typed look-ups of the objects that entities and layers point to.
#pragma once

#include <cstdint>

#include "DWGRM_ObjectReadInfo.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Material.hxx"

namespace morva::internal {

//! The material of a handle, or null (also for an object of another class).
inline const DWGSchema_Material* DWGRM_FindMaterial(const DWGRM_ObjectReadInfo& info, uint64_t handle)
{
    return DWGRM_FindAs<DWGSchema_Material>(info.objects, handle);
}

//! The line type of a handle, or null (also for an object of another class).
inline const DWGSchema_LType* DWGRM_FindLType(const DWGRM_ObjectReadInfo& info, uint64_t handle)
{
    return DWGRM_FindAs<DWGSchema_LType>(info.objects, handle);
}

} // namespace morva::internal
