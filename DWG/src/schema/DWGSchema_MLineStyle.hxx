// A multi-line style.
#pragma once

#include <cstdint>

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_MLineStyle : public DWGSchema_Object
{
public:
    struct Line
    {
        double offset = 0.0;
        DWGSchema_FullColor color;
        //! Raw line-type handle (R2018 files); not resolved.
        uint64_t lineTypeHandle = 0;
        //! Line-type index (files before R2018).
        uint16_t lineTypeIndex = 0;
    };

    DWGSchema_MLineStyle() = default;
    ~DWGSchema_MLineStyle() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    uint16_t flags = 0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    //! The style's own name (the header's name stays empty).
    DWGBase_String styleName;
    DWGBase_String description;
    DWGSchema_FullColor fillColor;
    DWGBase_Vector<Line> lines;
};

} // namespace morva::internal
