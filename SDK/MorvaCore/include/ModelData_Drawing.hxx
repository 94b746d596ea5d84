// A drawing: its layers and its sheets, each list in the order of addition.
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_DrawingLayer.hxx"
#include "ModelData_DrawingSheet.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Drawing : public ModelData_BaseObject
{
public:
    //! A new drawing without layers and sheets.
    ModelData_Drawing();
    //! A null drawing.
    explicit ModelData_Drawing(std::nullptr_t) {}
    ~ModelData_Drawing() override;

    //! Appends a layer; a null layer is not added.
    void AddLayer(const ModelData_DrawingLayer& layer);
    std::size_t NumberOfLayers() const noexcept;
    const std::vector<ModelData_DrawingLayer>& Layers() const noexcept;

    //! Appends a sheet; a null sheet is not added.
    void AddSheet(const ModelData_DrawingSheet& sheet);
    std::size_t NumberOfSheets() const noexcept;
    const std::vector<ModelData_DrawingSheet>& Sheets() const noexcept;
};

} // namespace morva
