// The key by which the view accumulator groups the elements of a layout: an
// appearance and a drawing layer. Layers are compared by name, appearances
// by content, so elements that look alike on one layer share one group.
#pragma once

#include <cstddef>

#include <ModelData_Appearance.hxx>
#include <ModelData_DrawingLayer.hxx>

namespace morva::internal {

class DrawingGroupKey
{
public:
    DrawingGroupKey() = default;
    DrawingGroupKey(const ModelData_Appearance& appearance, const ModelData_DrawingLayer& layer)
        : appearance(appearance), layer(layer)
    {}

    //! Equal layer names (a null layer's name is empty) and equal appearances.
    bool operator==(const DrawingGroupKey& other) const;
    bool operator!=(const DrawingGroupKey& other) const { return !(*this == other); }

    ModelData_Appearance appearance;
    ModelData_DrawingLayer layer;
};

//! The appearance's hash with the bytes of the layer's UTF-8 name combined
//! into it; consistent with the key's equality.
struct DrawingGroupKeyHash
{
    std::size_t operator()(const DrawingGroupKey& key) const;
};

} // namespace morva::internal
