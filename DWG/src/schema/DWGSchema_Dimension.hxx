// The data every dimension kind shares: the text and its placement, the
// measured value and the anonymous block that holds the drawn dimension.
#pragma once

#include <cstdint>
#include <optional>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_BlockHeader;

class DWGSchema_Dimension : public DWGSchema_Object
{
public:
    DWGSchema_Dimension() = default;
    ~DWGSchema_Dimension() override;

    //! The base visits nothing; each kind visits its own operation.
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Normal of the dimension's plane.
    DWGBase_Point3d extrusion;
    //! Middle of the text, in the dimension's plane.
    DWGBase_Point2d textMidpoint;
    //! Text override; empty when the measurement is shown.
    DWGBase_String userText;
    //! Insertion point used for clones of the block.
    DWGBase_Point2d cloneInsertionPoint;
    //! z of the dimension's plane.
    double elevation = 0.0;
    double textRotation = 0.0;        //!< radians
    double horizontalDirection = 0.0; //!< radians
    DWGBase_Point3d insertionScale{1.0, 1.0, 1.0};
    double insertionRotation = 0.0; //!< radians
    uint32_t attachmentPoint = 0;
    uint32_t lineSpacingStyle = 0;
    double lineSpacingFactor = 0.0;
    double actualMeasurement = 0.0;
    //! The anonymous block with the dimension's geometry and text; null when
    //! the handle names no block header.
    const DWGSchema_BlockHeader* block = nullptr;
    //! Stored from R2007 on.
    std::optional<bool> firstFlag;
    std::optional<bool> flipFirstArrow;
    std::optional<bool> flipSecondArrow;
};

} // namespace morva::internal
