// A line-type table record. Its name is the header's name.
#pragma once

#include <cstdint>

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_LType final : public DWGSchema_Object
{
public:
    struct Dash
    {
        double length = 0.0;
        double shapeScale = 0.0;
        double shapeRotation = 0.0;
        uint16_t complexShapeCode = 0;
        uint16_t shapeFlags = 0;
        //! The object the dash's shape handle names; null when absent.
        const DWGSchema_Object* shapeStyle = nullptr;
        double shapeOffsetX = 0.0;
        double shapeOffsetY = 0.0;
    };

    DWGSchema_LType() = default;
    ~DWGSchema_LType() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    double patternLength = 0.0;
    uint8_t alignment = 0;
    DWGBase_String description;
    DWGBase_Vector<Dash> dashes;
};

} // namespace morva::internal
