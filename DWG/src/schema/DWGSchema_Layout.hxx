// A layout: one sheet of the drawing with its plot settings, its tab, the
// block of its entities and the viewports that show model space on it. Its
// name is the header's name ("Model", "Layout1", ...).
#pragma once

#include <cstdint>

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_BlockHeader;
class DWGSchema_Viewport;

class DWGSchema_Layout : public DWGSchema_Object
{
public:
    DWGSchema_Layout() = default;
    ~DWGSchema_Layout() override;

    //! Visits the paper-space block header (for the model layout, the
    //! model-space block).
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Null when the handle names no block header.
    const DWGSchema_BlockHeader* paperSpaceBlock = nullptr;
    //! Null when the handle names no viewport.
    const DWGSchema_Viewport* lastActiveViewport = nullptr;
    //! Position of the layout's tab; sheets are sorted by it.
    int32_t tabOrder = 0;
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    //! Plot rotation code (0 none, 1 90 degrees counter-clockwise, 2 upside
    //! down, 3 90 degrees clockwise).
    uint16_t plotRotation = 0;
    //! Plot scale: paper units per drawingUnits drawing units.
    double realWorldUnits = 0.0;
    double drawingUnits = 0.0;
    double scaleFactor = 0.0;
    //! Unprintable margins.
    double topMargin = 0.0;
    double bottomMargin = 0.0;
    double leftMargin = 0.0;
    double rightMargin = 0.0;
    DWGBase_String paperSizeName;
    DWGBase_String pageSetupName;
    //! The current plot style sheet.
    DWGBase_String styleSheet;
    //! Printer or plot configuration name.
    DWGBase_String printerName;
    //! The layout's viewports, in stored order; R2007 and later files only
    //! (empty for R2000). Handles that name no viewport are left out.
    DWGBase_Vector<const DWGSchema_Viewport*> viewports;
};

} // namespace morva::internal
