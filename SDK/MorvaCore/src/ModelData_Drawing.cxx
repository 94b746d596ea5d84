/*
 * Stores a drawing's layers and sheets, in the order they were added, in an implementation object
 * reached through a shared pointer. The list accessors return references into that object.
 */
#include "ModelData_Drawing.hxx"

namespace morva {

namespace {

class DrawingImpl : public ModelData_BaseObjectImpl
{
public:
    std::vector<ModelData_DrawingLayer> myLayers;
    std::vector<ModelData_DrawingSheet> mySheets;
};

// Returned when there is no implementation, so that the accessors can still hand out a valid
// reference without throwing.
const std::vector<ModelData_DrawingLayer> theNoLayers;
const std::vector<ModelData_DrawingSheet> theNoSheets;

} // namespace

ModelData_Drawing::ModelData_Drawing() : ModelData_BaseObject(std::make_shared<DrawingImpl>()) {}

ModelData_Drawing::~ModelData_Drawing() = default;

void ModelData_Drawing::AddLayer(const ModelData_DrawingLayer& layer)
{
    auto* impl = ImplAs<DrawingImpl>();
    // Null layers are dropped silently, so the list holds only layers that were non-null when
    // added.
    if (impl && !layer.IsNull()) {
        impl->myLayers.push_back(layer);
    }
}

std::size_t ModelData_Drawing::NumberOfLayers() const noexcept
{
    return Layers().size();
}

const std::vector<ModelData_DrawingLayer>& ModelData_Drawing::Layers() const noexcept
{
    const auto* impl = ImplAs<DrawingImpl>();
    // Adding a layer may reallocate the vector, so do not keep references or iterators to its
    // items across AddLayer.
    return impl ? impl->myLayers : theNoLayers;
}

void ModelData_Drawing::AddSheet(const ModelData_DrawingSheet& sheet)
{
    auto* impl = ImplAs<DrawingImpl>();
    if (impl && !sheet.IsNull()) {
        impl->mySheets.push_back(sheet);
    }
}

std::size_t ModelData_Drawing::NumberOfSheets() const noexcept
{
    return Sheets().size();
}

const std::vector<ModelData_DrawingSheet>& ModelData_Drawing::Sheets() const noexcept
{
    const auto* impl = ImplAs<DrawingImpl>();
    return impl ? impl->mySheets : theNoSheets;
}

} // namespace morva
