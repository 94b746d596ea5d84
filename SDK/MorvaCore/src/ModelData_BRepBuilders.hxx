// The B-rep builders of the data model: the entry points of MorvaCoreBRep,
// the library that links Open CASCADE's B-rep and modelling libraries, which
// MorvaCore loads when one of them is first called (a program that never
// builds, lists or explores B-rep never loads those libraries).
#pragma once

#include <vector>

#include "Base_LazyLibrary.hxx"
#include "Base_Macros.hxx"

namespace morva {

class ModelData_PolyVertexSet;
class ModelData_Shape;
class ModelData_Transformation;

namespace ModelData_BRepBuilders {

//! Into shell: the shell of ModelData_BRepFromPolyProvider::Convert.
using ShellFromPolygons = void (*)(const ModelData_PolyVertexSet& set, ModelData_Shape& shell);
constexpr const char* kShellFromPolygons = "MorvaCoreBRep_ShellFromPolygons";
//! Into result: the copy of ModelAlgo_TransformationApplier::Transform, for a
//! shape that is not null and a transformation that is not the identity.
using Transform = void (*)(const ModelData_Shape& shape, const ModelData_Transformation& transformation,
                           ModelData_Shape& result);
constexpr const char* kTransform = "MorvaCoreBRep_Transform";
//! Into compound: the compound of the bodies of a ModelData_BodyList, null
//! ones left out.
using Compound = void (*)(const std::vector<ModelData_Shape>& bodies, ModelData_Shape& compound);
constexpr const char* kCompound = "MorvaCoreBRep_Compound";
//! Into subshapes: the shape and every shape under it, each once (located,
//! orientation ignored), in Open CASCADE's order of exploration.
using Subshapes = void (*)(const ModelData_Shape& shape, std::vector<ModelData_Shape>& subshapes);
constexpr const char* kSubshapes = "MorvaCoreBRep_Subshapes";

//! MorvaCoreBRep, loaded on the first call.
MORVACORE_EXPORT Base_LazyLibrary& Library();

//! An entry point of the library; null when it is not to be had (logged).
template <typename Function>
Function Entry(const char* name)
{
    return Library().Entry<Function>(name);
}

} // namespace ModelData_BRepBuilders

} // namespace morva
