// Parsed objects made by hand for the tests of the 3D conversion: counted
// objects kept alive by the fixture, with the few fields each test sets.
#pragma once

#include <string>
#include <vector>

#include <Base_HandledObject.hxx>

#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Material.hxx"

namespace model3dtest {

using namespace morva;
using namespace morva::internal;

// Holds a counted handle to each object a test makes, so the references returned here, and the
// addresses tests store in children, layer or blockHeader, stay valid until this holder is
// destroyed.
class Objects
{
public:
    template <typename T>
    T& Make()
    {
        Base_Handle<T> object = Base_MakeHandled<T>();
        T& result = *object;
        // One list holds layers, blocks and entities alike, so T must derive from
        // DWGSchema_BaseEntity. When the list grows only the handles move, so references handed
        // out earlier stay good.
        myObjects.emplace_back(object.get());
        return result;
    }

    DWGSchema_Layer& Layer(const std::string& name, uint32_t colorKind = DWGSchema_FullColor::ColorIndex,
                           DWGSchema_RGBA rgba = DWGSchema_RGBA{255, 255, 255, 255})
    {
        auto& layer = Make<DWGSchema_Layer>();
        layer.name = DWGBase_String(name.c_str());
        layer.layerColor.kind = colorKind;
        layer.layerColor.rgba = rgba;
        return layer;
    }

    DWGSchema_LType& LineType(const std::string& name)
    {
        auto& lineType = Make<DWGSchema_LType>();
        lineType.name = DWGBase_String(name.c_str());
        return lineType;
    }

    DWGSchema_Material& Material(const std::string& name)
    {
        auto& material = Make<DWGSchema_Material>();
        material.materialName = DWGBase_String(name.c_str());
        return material;
    }

    DWGSchema_BlockHeader& Block(const std::string& name)
    {
        auto& block = Make<DWGSchema_BlockHeader>();
        block.name = DWGBase_String(name.c_str());
        return block;
    }

    //! An insert of block (scale 1) added to the children of parent.
    DWGSchema_Insert& Insert(DWGSchema_BlockHeader* block, DWGSchema_BlockHeader* parent = nullptr)
    {
        auto& insert = Make<DWGSchema_Insert>();
        // A null block is accepted here; it makes an insert that places nothing.
        insert.blockHeader = block;
        insert.scale = {1.0, 1.0, 1.0};
        // With unit scale and the extrusion along +Z, the insert's axes match the world's, so a
        // test only has to set insertionPoint to move it.
        insert.extrusion = {0.0, 0.0, 1.0};
        // Without a parent the insert is kept alive but is in no block, so a walk does not reach
        // it.
        if (parent) {
            parent->children.push_back(&insert);
        }
        return insert;
    }

private:
    std::vector<Base_Handle<DWGSchema_BaseEntity>> myObjects;
};

} // namespace model3dtest
