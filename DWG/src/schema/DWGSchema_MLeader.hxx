// A multi-leader: leader roots, each with leader lines of points, a text or
// block content, and the overrides of its leader style.
#pragma once

#include <cstdint>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_MLeader : public DWGSchema_Object
{
public:
    struct Break
    {
        DWGBase_Point3d start;
        DWGBase_Point3d end;
    };
    //! One leader line of a root.
    struct Line
    {
        DWGBase_Vector<DWGBase_Point3d> points;
        //! Segments of the line that have breaks (their points are not kept).
        uint32_t breakInfoCount = 0;
        uint32_t lineIndex = 0;
        // R2010 and later.
        uint32_t leaderType = 0;
        DWGSchema_FullColor color;
        uint32_t lineWeight = 0;
        double arrowSize = 0.0;
    };
    //! A leader root: where its lines meet the content.
    struct Root
    {
        DWGBase_Point3d connectionPoint;
        DWGBase_Point3d direction;
        DWGBase_Vector<Break> breaks;
        uint32_t leaderIndex = 0;
        double landingDistance = 0.0;
        DWGBase_Vector<Line> lines;
        //! R2010 and later.
        uint16_t attachmentDirection = 0;
    };
    struct TextContent
    {
        DWGBase_String labelText;
        DWGBase_Point3d normal;
        DWGBase_Point3d location;
        DWGBase_Point3d direction;
        double rotation = 0.0;
        double boundaryWidth = 0.0;
        double boundaryHeight = 0.0;
        double lineSpacingFactor = 0.0;
        uint16_t lineSpacingStyle = 0;
        DWGSchema_FullColor color;
        uint16_t alignment = 0;
        uint16_t flowDirection = 0;
        DWGSchema_FullColor backgroundColor;
        double backgroundScaleFactor = 0.0;
        uint32_t backgroundTransparency = 0;
        bool backgroundEnabled = false;
        bool backgroundMaskFill = false;
        uint16_t columnType = 0;
        bool textHeightAutomatic = false;
        double columnWidth = 0.0;
        double columnGutter = 0.0;
        bool columnFlowReversed = false;
        DWGBase_Vector<double> columnSizes;
        bool wordBreak = false;
    };
    struct BlockContent
    {
        DWGBase_Point3d normal;
        DWGBase_Point3d location;
        DWGBase_Point3d scale;
        double rotation = 0.0;
        DWGSchema_FullColor color;
        //! A 4 x 4 matrix in row order.
        double transformation[16] = {};
    };
    struct ArrowheadEntry
    {
        bool isDefault = false;
        const DWGSchema_BaseEntity* arrowhead = nullptr;
    };
    struct BlockLabel
    {
        DWGBase_String labelText;
        double width = 0.0;
    };

    DWGSchema_MLeader() = default;
    ~DWGSchema_MLeader() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    // The context.
    DWGBase_Vector<Root> leaderRoots;
    double overallScale = 0.0;
    DWGBase_Point3d contentBasePoint;
    double textHeight = 0.0;
    double contextArrowheadSize = 0.0;
    double landingGap = 0.0;
    uint16_t textLeftAttachment = 0;
    uint16_t textRightAttachment = 0;
    uint16_t textAlignment = 0;
    uint16_t attachmentType = 0;
    //! The text content is valid; otherwise the block content may be.
    bool hasTextContent = false;
    TextContent textContent;
    BlockContent blockContent;
    DWGBase_Point3d basePoint;
    DWGBase_Point3d baseDirection;
    DWGBase_Point3d baseVertical;
    bool normalReversed = false;
    //! R2010 and later.
    uint16_t textTopAttachment = 0;
    uint16_t textBottomAttachment = 0;

    // The overrides of the leader style.
    uint32_t leaderLineType = 0;
    DWGSchema_FullColor leaderLineColor;
    uint32_t leaderLineWeight = 0;
    bool landingEnabled = false;
    bool dogLegEnabled = false;
    double landingDistance = 0.0;
    //! Whatever object the arrowhead handle names (not type-tested), or null.
    const DWGSchema_BaseEntity* arrowhead = nullptr;
    double arrowheadSize = 0.0;
    uint32_t contentType = 0;
    DWGSchema_FullColor textColor;
    bool textFrameEnabled = false;
    DWGSchema_FullColor blockColor;
    DWGBase_Point3d blockScale;
    //! Radians.
    double blockRotation = 0.0;
    uint16_t blockConnectionType = 0;
    bool annotative = false;

    //! R2007 and earlier files only; later files give each line its arrowhead.
    DWGBase_Vector<ArrowheadEntry> arrowheadEntries;
    DWGBase_Vector<BlockLabel> blockLabels;
    bool textDirectionNegative = false;
    uint16_t justification = 0;
    double scaleFactor = 0.0;

    // R2010 and later.
    uint16_t attachmentDirection = 0;
    uint16_t topAttachment = 0;
    uint16_t bottomAttachment = 0;
    //! R2013 and later.
    bool textExtended = false;
};

} // namespace morva::internal
