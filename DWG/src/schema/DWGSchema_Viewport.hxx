// A paper-space viewport: the frame on a sheet through which model space is
// shown, with its view, snap, grid and coordinate-system settings.
#pragma once

#include <cstdint>
#include <optional>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Viewport final : public DWGSchema_Object
{
public:
    DWGSchema_Viewport() = default;
    ~DWGSchema_Viewport() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Centre of the viewport on the sheet (paper space).
    DWGBase_Point3d centre;
    //! Model-space point the view looks at.
    DWGBase_Point3d viewTarget;
    //! Direction from the target to the camera.
    DWGBase_Point3d viewDirection;
    //! Centre of the view in the view's own coordinates.
    DWGBase_Point2d viewCentre;
    DWGBase_Point2d snapBase;
    DWGBase_Point2d snapSpacing;
    DWGBase_Point2d gridSpacing;
    DWGBase_Point3d ucsOrigin;
    DWGBase_Point3d ucsXAxis;
    DWGBase_Point3d ucsYAxis;
    //! Plot style sheet.
    DWGBase_String styleSheet;
    //! Whatever object the clip-boundary handle names; null when absent.
    const DWGSchema_Object* clipBoundary = nullptr;
    //! Size on the sheet.
    double width = 0.0;
    double height = 0.0;
    //! View twist, radians.
    double twistAngle = 0.0;
    //! Height of the view in model units.
    double viewHeight = 0.0;
    double lensLength = 0.0;
    double frontClipZ = 0.0;
    double backClipZ = 0.0;
    //! Radians.
    double snapAngle = 0.0;
    double ucsElevation = 0.0;
    //! Viewport status bits, as stored.
    uint32_t statusFlags = 0;
    uint16_t circleZoom = 0;
    //! 0 in R2000 files.
    uint16_t gridMajor = 0;
    uint16_t ucsOrthoViewType = 0;
    //! 0 in R2000 files.
    uint16_t shadePlotMode = 0;
    uint8_t renderMode = 0;
    bool ucsAtOrigin = false;
    bool ucsPerViewport = false;
    //! Set in R2007 and later files.
    std::optional<double> brightness;
    std::optional<double> contrast;
    std::optional<uint8_t> defaultLightingType;
    std::optional<bool> useDefaultLights;
};

} // namespace morva::internal
