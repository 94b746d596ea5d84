// What the tests measure of the shapes an ACIS transfer made: the bodies of
// a model's parts, counts of sub-shapes, volumes and areas.
#pragma once

#include <vector>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace acistest {

//! The bodies of the B-rep representations of the model's root parts.
inline std::vector<TopoDS_Shape> ShapesOf(const morva::ModelData_Model& model)
{
    std::vector<TopoDS_Shape> shapes;
    for (const morva::ModelData_SceneGraphElement& root : model.Content().Roots()) {
        const morva::ModelData_BodyList bodies = morva::ModelData_Part::Cast(root).BRepRepresentation().Get();
        for (const morva::ModelData_Shape& body : bodies.Bodies()) {
            shapes.push_back(body.Data());
        }
    }
    return shapes;
}

inline int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum type)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, type, map);
    return map.Extent();
}

//! Integrated to a relative error of 1e-9 (the default Gauss points are too
//! few for splines with many spans).
inline double Volume(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties, 1e-9);
    return properties.Mass();
}

inline double Area(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(shape, properties, 1e-9);
    return properties.Mass();
}

} // namespace acistest
