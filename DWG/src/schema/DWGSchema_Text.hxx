// A single-line text, and the base of the attribute kinds.
#pragma once

#include <cstdint>
#include <optional>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Text : public DWGSchema_Object
{
public:
    DWGSchema_Text() = default;
    ~DWGSchema_Text() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! In the text's own coordinate system.
    DWGBase_Point2d insertionPoint;
    //! Normal of the text's plane.
    DWGBase_Point3d extrusion;
    //! UTF-8; the raw code-page bytes in R2000 files.
    DWGBase_String value;
    double thickness = 0.0;
    double height = 0.0;

    // Each optional is empty when the file leaves the field at its default
    // (its data-flag bit is set).

    //! z of the insertion and alignment points.
    std::optional<double> elevation;
    //! Radians.
    std::optional<double> obliqueAngle;
    //! Radians.
    std::optional<double> rotation;
    std::optional<double> widthFactor;
    //! Generation flags (mirroring in x and y).
    std::optional<uint16_t> generation;
    std::optional<uint16_t> horizontalAlignment;
    std::optional<uint16_t> verticalAlignment;
    //! The second point of aligned and fitted texts.
    std::optional<DWGBase_Point2d> alignmentPoint;
};

} // namespace morva::internal
