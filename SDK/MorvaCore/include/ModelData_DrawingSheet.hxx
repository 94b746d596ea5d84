// A sheet of a drawing: a paper size (standard or custom) and its views.
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_DrawingView.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingSheet : public ModelData_BaseObject
{
public:
    enum PaperSizeType : int
    {
        Undefined = 0,
        ISO_A0 = 1,
        ISO_A1 = 2,
        ISO_A2 = 3,
        ISO_A3 = 4,
        ISO_A4 = 5,
        ANSI_A = 6,
        ANSI_B = 7,
        ANSI_C = 8,
        ANSI_D = 9,
        ANSI_E = 10
    };

    enum OrientationType : int
    {
        Landscape = 0,
        Portrait = 1
    };

    //! A new sheet without views, of undefined size in landscape.
    ModelData_DrawingSheet();
    //! A null sheet.
    explicit ModelData_DrawingSheet(std::nullptr_t) {}
    ~ModelData_DrawingSheet() override;

    //! A standard paper size; the sheet's width and height follow from it.
    void SetStandardSheetSize(PaperSizeType size, OrientationType orientation);
    //! A custom paper size in millimetres.
    void SetCustomSheetSize(double width, double height);

    bool IsCustomSize() const noexcept;
    PaperSizeType PaperSize() const noexcept;
    OrientationType Orientation() const noexcept;
    //! Millimetres. A standard size gives its short side as the width in
    //! portrait and as the height in landscape; Undefined gives 0 x 0.
    double Width() const noexcept;
    double Height() const noexcept;

    //! Appends a view; a null view is not added.
    void AddView(const ModelData_DrawingView& view);
    std::size_t NumberOfViews() const noexcept;
    //! The view at index (from 0); a null view past the end.
    ModelData_DrawingView View(std::size_t index) const;
    const std::vector<ModelData_DrawingView>& Views() const noexcept;
};

} // namespace morva
