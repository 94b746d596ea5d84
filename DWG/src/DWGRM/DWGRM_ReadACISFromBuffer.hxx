// Hands ACIS bytes (SAT text or SAB binary) to the ACIS reader.
#pragma once

#include <cstdint>

#include <ACISBase_ParsedData.hxx>
#include <Base_HandledObject.hxx>

#include "DWGRD_ByteSpan.hxx"

namespace morva::internal {

//! What the ACIS reader parsed from the bytes, or null when it refused them;
//! a refusal is logged at the warning level (3) with the object's handle and
//! the reader's reason. The parsed data owns a copy of what it needs: the
//! bytes may go once this returns.
Base_Handle<ACISBase_ParsedData> ReadACISFromBuffer(DWGRD_ByteSpan bytes, uint64_t handle);

} // namespace morva::internal
