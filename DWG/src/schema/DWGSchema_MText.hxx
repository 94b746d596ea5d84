// A multi-line text: formatted contents placed at a point, in a plane, along
// an x-axis direction, wrapped to a reference width.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_MText : public DWGSchema_Object
{
public:
    //! The fill behind the text, or its frame (R2007 and later).
    struct Background
    {
        double fillScaleFactor = 0.0;
        DWGSchema_FullColor fillColor;
        uint32_t transparency = 0;
        bool textFrame = false;
    };
    //! Columns of the text (R2018 and later).
    struct Columns
    {
        enum Kind : int32_t { Static = 0, Dynamic = 1 };

        int32_t kind = Static;
        uint32_t count = 0;
        double width = 0.0;
        double gutter = 0.0;
        bool autoHeight = false;
        bool flowReversed = false;
        //! One per column for dynamic columns without auto height, else empty.
        DWGBase_Vector<double> heights;
    };
    //! The non-annotative copy of the text's layout (R2018 and later).
    struct ColumnData
    {
        uint16_t version = 0;
        bool defaultFlag = false;
        uint32_t attachment = 0;
        double referenceWidth = 0.0;
        double referenceHeight = 0.0;
        double extentsWidth = 0.0;
        double extentsHeight = 0.0;
        DWGBase_Point3d xAxisDirection;
        DWGBase_Point3d insertionPoint;
        //! Null when the column type is none.
        std::unique_ptr<Columns> columns;
    };

    DWGSchema_MText() = default;
    ~DWGSchema_MText() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d insertionPoint;
    //! Normal of the text's plane.
    DWGBase_Point3d extrusion;
    //! Direction of the text's baseline.
    DWGBase_Point3d xAxisDirection;
    //! The formatted text: UTF-8; the raw code-page bytes in R2000 files.
    DWGBase_String contents;
    //! Set when the file stores a background fill or a text frame.
    std::optional<Background> background;
    //! Height of the reference rectangle (R2007 and later).
    std::optional<double> referenceHeight;
    //! R2018 files with non-annotative column data; null otherwise.
    std::unique_ptr<ColumnData> columnData;
    //! The bit after the line spacing factor; not interpreted.
    bool flagBit = false;
    //! Width of the reference rectangle: the wrapping width.
    double referenceWidth = 0.0;
    double textHeight = 0.0;
    double extentsHeight = 0.0;
    double extentsWidth = 0.0;
    double lineSpacingFactor = 0.0;
    uint16_t lineSpacingStyle = 0;
    //! Attachment point code, 1 (top left) to 9 (bottom right).
    uint16_t attachment = 0;
    uint16_t drawingDirection = 0;
};

} // namespace morva::internal
