// A single-line text of a proxy entity's graphics.
#pragma once

#include <Base_UTF16String.hxx>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicUnicodeText : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicUnicodeText() = default;
    ~DWGSchema_ProxyGraphicUnicodeText() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d position;
    DWGBase_Point3d normal;
    DWGBase_Point3d direction;
    double height = 0.0;
    double widthFactor = 0.0;
    double obliqueAngle = 0.0;
    //! The units as stored, with the terminating zero unit.
    Base_UTF16String text;
};

} // namespace morva::internal
