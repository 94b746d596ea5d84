// A layer table record. Its name is the header's name and its line weight the
// header's line weight.
#pragma once

#include <cstdint>

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Layer final : public DWGSchema_Object
{
public:
    enum Flags : uint16_t { Frozen = 0x1, Off = 0x2, LineWeightMask = 0x3E0 };

    DWGSchema_Layer();
    ~DWGSchema_Layer() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    bool IsFrozen() const noexcept { return (flags & Frozen) != 0; }
    bool IsOff() const noexcept { return (flags & Off) != 0; }

    //! Null when absent and in R2000 files.
    const DWGSchema_Material* layerMaterial = nullptr;
    //! The stored flags word, unchanged.
    uint16_t flags = 0;
    const DWGSchema_LType* layerLineType = nullptr;
    DWGSchema_FullColor layerColor;
};

} // namespace morva::internal
