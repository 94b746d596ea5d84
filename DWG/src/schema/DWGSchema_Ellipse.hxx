// An ellipse or elliptic arc.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Ellipse : public DWGSchema_Object
{
public:
    DWGSchema_Ellipse() = default;
    ~DWGSchema_Ellipse() override;

    //! Makes an object with the defaults below, holding one reference, into out.
    static Base_Handle<DWGSchema_Ellipse>& Create(Base_Handle<DWGSchema_Ellipse>& out);

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d center;
    //! Vector from the center to the end of the major axis.
    DWGBase_Point3d majorAxis;
    DWGBase_Point3d extrusion;
    //! Minor axis length over major axis length.
    double axisRatio = 0.0;
    double startAngle = 0.0; //!< start parameter, radians
    double endAngle = 0.0;   //!< end parameter, radians
    //! Set by the hatch reader for elliptic-arc edges.
    bool counterClockwise = true;
};

} // namespace morva::internal
