// A parsed model built by hand for the drawing tests: objects are made in
// the test, given handles in ascending order, and kept by the model.
#pragma once

#include <cstdint>
#include <string>

#include <Base_HandledObject.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Drawing.hxx>
#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingDisplayOrderAttribute.hxx>
#include <ModelData_DrawingSheet.hxx>
#include <ModelData_DrawingView.hxx>

#include "DWGBase_Model.hxx"
#include "DWGModelG_BuildDrawing.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Line.hxx"

namespace drawingtest {

using namespace morva;
using namespace morva::internal;

class TestModel
{
public:
    //! A new object of the model with the next handle.
    template <typename T>
    T& Add()
    {
        Base_Handle<T> object = Base_MakeHandled<T>();
        object->handle = myNextHandle++;
        T& result = *object;
        model.objects.emplace_back(object);
        return result;
    }

    DWGSchema_Layer& Layer(const std::string& name, uint16_t flags = 0)
    {
        auto& layer = Add<DWGSchema_Layer>();
        layer.name = DWGBase_String(name.begin(), name.end());
        layer.flags = flags;
        layer.layerColor.kind = DWGSchema_FullColor::ColorIndex;
        layer.layerColor.rgba = AciColorToRGBA(7);
        return layer;
    }

    DWGSchema_BlockHeader& Block(const std::string& name)
    {
        auto& block = Add<DWGSchema_BlockHeader>();
        block.name = DWGBase_String(name.begin(), name.end());
        return block;
    }

    //! The model-space block and the layout "Model" over it.
    DWGSchema_BlockHeader& ModelSpace(int32_t tabOrder = 0)
    {
        auto& block = Block("*Model_Space");
        model.modelSpace = &block;
        Layout("Model", block, tabOrder);
        return block;
    }

    DWGSchema_Layout& Layout(const std::string& name, const DWGSchema_BlockHeader& block, int32_t tabOrder)
    {
        auto& layout = Add<DWGSchema_Layout>();
        layout.name = DWGBase_String(name.begin(), name.end());
        layout.paperSpaceBlock = &block;
        layout.tabOrder = tabOrder;
        layout.paperWidth = 297.0;
        layout.paperHeight = 210.0;
        return layout;
    }

    template <typename T>
    T& Entity(DWGSchema_BlockHeader& block, const DWGSchema_Layer* layer)
    {
        T& entity = Add<T>();
        entity.layer = layer;
        entity.entityMode = DWGSchema_Object::OwnedByHandle;
        block.children.push_back(&entity);
        return entity;
    }

    DWGSchema_Line& Line(DWGSchema_BlockHeader& block, const DWGSchema_Layer* layer, double x0, double y0, double x1,
                         double y1)
    {
        auto& line = Entity<DWGSchema_Line>(block, layer);
        line.startPoint = {x0, y0, 0.0};
        line.endPoint = {x1, y1, 0.0};
        line.extrusion = {0.0, 0.0, 1.0};
        return line;
    }

    //! An insert of block at (x, y), unit scale, no rotation.
    DWGSchema_Insert& Insert(DWGSchema_BlockHeader& into, const DWGSchema_Layer* layer, const DWGSchema_BlockHeader& block,
                             double x, double y)
    {
        auto& insert = Entity<DWGSchema_Insert>(into, layer);
        insert.blockHeader = &block;
        insert.insertionPoint = {x, y, 0.0};
        insert.scale = {1.0, 1.0, 1.0};
        insert.extrusion = {0.0, 0.0, 1.0};
        return insert;
    }

    ModelData_Drawing Build(double scale = 1.0)
    {
        DWGModelG_DrawingBuildParameters parameters;
        parameters.repository = &repository;
        parameters.lengthScale = scale;
        ModelData_Drawing drawing(nullptr);
        DWGModelG_BuildDrawing(parameters, drawing, model);
        return drawing;
    }

    DWGBase_Model model;
    ModelData_AppearanceRepository repository;

private:
    uint64_t myNextHandle = 0x10;
};

//! An explicit colour.
inline void SetColor(DWGSchema_Object& entity, uint8_t r, uint8_t g, uint8_t b)
{
    entity.color.kind = DWGSchema_EntityColor::Explicit;
    entity.color.rgba.r = r;
    entity.color.rgba.g = g;
    entity.color.rgba.b = b;
}

//! The display order an element carries; -1 without one.
inline long long OrderOf(const ModelData_DrawingElement& element)
{
    for (const auto& attribute : element.Attributes()) {
        const ModelData_DrawingDisplayOrderAttribute order(attribute);
        if (!order.IsNull()) {
            return static_cast<long long>(order.Order());
        }
    }
    return -1;
}

//! The only view of the sheet named name; null when there is none.
inline ModelData_DrawingView ViewOf(const ModelData_Drawing& drawing, const std::string& name)
{
    for (const auto& sheet : drawing.Sheets()) {
        if (sheet.Name().ToUTF8().Std() == name && sheet.NumberOfViews() == 1) {
            return sheet.View(0);
        }
    }
    return ModelData_DrawingView(nullptr);
}

} // namespace drawingtest
