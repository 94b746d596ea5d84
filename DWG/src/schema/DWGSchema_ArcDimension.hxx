// A dimension of the length of an arc.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Dimension.hxx"

namespace morva::internal {

class DWGSchema_ArcDimension : public DWGSchema_Dimension
{
public:
    DWGSchema_ArcDimension() = default;
    ~DWGSchema_ArcDimension() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d definitionPoint;
    DWGBase_Point3d firstExtensionLinePoint;
    DWGBase_Point3d secondExtensionLinePoint;
    DWGBase_Point3d arcCenter;
    DWGBase_Point3d firstLeaderPoint;
    DWGBase_Point3d secondLeaderPoint;
    double startAngle = 0.0; //!< radians
    double endAngle = 0.0;   //!< radians
    //! Whether the dimension measures only part of the arc.
    bool partial = false;
    bool hasLeader = false;
};

} // namespace morva::internal
