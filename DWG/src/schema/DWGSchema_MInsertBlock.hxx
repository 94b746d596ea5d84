// A block placement repeated in rows and columns.
#pragma once

#include <cstdint>

#include "DWGSchema_BlockReference.hxx"

namespace morva::internal {

class DWGSchema_MInsertBlock : public DWGSchema_BlockReference
{
public:
    DWGSchema_MInsertBlock() = default;
    ~DWGSchema_MInsertBlock() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    uint16_t columnCount = 0;
    uint16_t rowCount = 0;
    double columnSpacing = 0.0;
    double rowSpacing = 0.0;
};

} // namespace morva::internal
