#include "ProductReport.hxx"

#include <cstdio>
#include <set>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

namespace dwginfo {

using namespace morva;

namespace {

const char* ShapeTypeName(TopAbs_ShapeEnum type)
{
    switch (type) {
    case TopAbs_COMPOUND: return "compound";
    case TopAbs_COMPSOLID: return "compsolid";
    case TopAbs_SOLID: return "solid";
    case TopAbs_SHELL: return "shell";
    case TopAbs_FACE: return "face";
    case TopAbs_WIRE: return "wire";
    case TopAbs_EDGE: return "edge";
    case TopAbs_VERTEX: return "vertex";
    case TopAbs_SHAPE: break;
    }
    return "shape";
}

//! The shape's type, faces, and volume or area (integrated to a relative
//! error of 1e-6: the default Gauss points are too few for splines of many
//! spans); neither when Open CASCADE cannot integrate the shape.
ProductShape DescribeShape(const TopoDS_Shape& shape)
{
    ProductShape described;
    described.type = ShapeTypeName(shape.ShapeType());
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    described.faces = static_cast<std::size_t>(faces.Extent());
    TopTools_IndexedMapOfShape solids;
    TopExp::MapShapes(shape, TopAbs_SOLID, solids);
    GProp_GProps properties;
    try {
        if (solids.Extent() > 0) {
            BRepGProp::VolumeProperties(shape, properties, 1e-6, /*OnlyClosed*/ Standard_True);
            described.volume = properties.Mass();
        } else {
            BRepGProp::SurfaceProperties(shape, properties, 1e-6, /*SkipShared*/ Standard_True);
            described.area = properties.Mass();
        }
    } catch (const Standard_Failure&) {
        // Listed with its type and faces only.
    }
    return described;
}

class Describer
{
public:
    ProductNode Element(const ModelData_SceneGraphElement& element)
    {
        ProductNode node;
        node.name = element.Name().ToUTF8().Std();
        if (element.IsAssembly()) {
            node.kind = ProductNode::Kind::Assembly;
            const ModelData_Assembly assembly = ModelData_Assembly::Cast(element);
            if (!mySeen.insert(assembly.Impl()).second) {
                node.repeated = true;
                return node;
            }
            for (const ModelData_Instance& child : assembly.Instances()) {
                node.children.push_back(Element(child));
            }
        } else if (element.IsInstance()) {
            node.kind = ProductNode::Kind::Instance;
            const ModelData_Instance instance = ModelData_Instance::Cast(element);
            const ModelData_Transformation transformation = instance.Transformation();
            const gp_XYZ translation = transformation.TranslationPart();
            node.translation[0] = translation.X();
            node.translation[1] = translation.Y();
            node.translation[2] = translation.Z();
            node.scale = transformation.ScaleFactor();
            ModelData_Color color;
            if (instance.Appearance().ToColor(color)) {
                node.color = std::vector<float>{color.R(), color.G(), color.B(), color.A()};
            }
            if (!instance.Reference().IsNull()) {
                node.children.push_back(Element(instance.Reference()));
            }
        } else if (element.IsPart()) {
            node.kind = ProductNode::Kind::Part;
            Part(ModelData_Part::Cast(element), node);
        }
        return node;
    }

private:
    static void Part(const ModelData_Part& part, ProductNode& node)
    {
        const ModelData_BRepRepresentation brep = part.BRepRepresentation();
        const ModelData_PolyRepresentation poly = part.PolyRepresentation();
        node.provider = !brep.IsNull() ? "brep" : !poly.IsNull() ? "poly" : "none";
        if (!brep.IsNull()) {
            const ModelData_BodyList bodies = brep.Get();
            node.brepShapes = bodies.Size();
            for (const ModelData_Shape& body : bodies.Bodies()) {
                node.shapes.push_back(DescribeShape(body.Data()));
                node.faces += node.shapes.back().faces;
            }
        }
        if (!poly.IsNull()) {
            for (const ModelData_PolyShape& shape : poly.Get()) {
                ++node.polySets;
                node.faces += ModelData_IndexedTriangleSet::Cast(shape).NumberOfFaces();
            }
        }
    }

    std::set<const void*> mySeen;
};

const char* KindName(ProductNode::Kind kind)
{
    switch (kind) {
    case ProductNode::Kind::Assembly: return "assembly";
    case ProductNode::Kind::Instance: return "instance";
    case ProductNode::Kind::Part: return "part";
    }
    return "";
}

void NodeJson(const ProductNode& node, JsonWriter& w)
{
    w.BeginObject();
    w.Key("type").Value(KindName(node.kind));
    w.Key("name").Value(node.name);
    switch (node.kind) {
    case ProductNode::Kind::Assembly:
        w.Key("repeated").Value(node.repeated);
        w.Key("instances").BeginArray();
        for (const ProductNode& child : node.children) {
            NodeJson(child, w);
        }
        w.EndArray();
        break;
    case ProductNode::Kind::Instance:
        w.Key("translation").BeginArray();
        for (double v : node.translation) {
            w.Value(v);
        }
        w.EndArray();
        w.Key("scale").Value(node.scale);
        w.Key("color");
        if (node.color) {
            w.BeginArray();
            for (float v : *node.color) {
                w.Value(static_cast<double>(v));
            }
            w.EndArray();
        } else {
            w.Null();
        }
        w.Key("reference");
        if (node.children.empty()) {
            w.Null();
        } else {
            NodeJson(node.children.front(), w);
        }
        break;
    case ProductNode::Kind::Part:
        w.Key("provider").Value(node.provider);
        w.Key("brep_shapes").Value(static_cast<uint64_t>(node.brepShapes));
        w.Key("poly_sets").Value(static_cast<uint64_t>(node.polySets));
        w.Key("faces").Value(static_cast<uint64_t>(node.faces));
        w.Key("shapes").BeginArray();
        for (const ProductShape& shape : node.shapes) {
            w.BeginObject();
            w.Key("type").Value(shape.type);
            w.Key("faces").Value(static_cast<uint64_t>(shape.faces));
            if (shape.volume) {
                w.Key("volume").Value(*shape.volume);
            } else if (shape.area) {
                w.Key("area").Value(*shape.area);
            }
            w.EndObject();
        }
        w.EndArray();
        break;
    }
    w.EndObject();
}

void NodeText(const ProductNode& node, int depth, std::string& out)
{
    char line[512];
    const std::string indent(static_cast<std::size_t>(4 + 2 * depth), ' ');
    switch (node.kind) {
    case ProductNode::Kind::Assembly:
        out += indent + "assembly \"" + node.name + "\"" + (node.repeated ? " (as above)\n" : "\n");
        for (const ProductNode& child : node.children) {
            NodeText(child, depth + 1, out);
        }
        break;
    case ProductNode::Kind::Instance:
        std::snprintf(line, sizeof line, "instance \"%s\" at (%g, %g, %g) scale %g", node.name.c_str(),
                      node.translation[0], node.translation[1], node.translation[2], node.scale);
        out += indent + line;
        if (node.color) {
            std::snprintf(line, sizeof line, " colour (%.3g, %.3g, %.3g, %.3g)", (*node.color)[0], (*node.color)[1],
                          (*node.color)[2], (*node.color)[3]);
            out += line;
        }
        out += "\n";
        for (const ProductNode& child : node.children) {
            NodeText(child, depth + 1, out);
        }
        break;
    case ProductNode::Kind::Part:
        std::snprintf(line, sizeof line, "part \"%s\": %s provider, %zu B-rep shapes, %zu polygon sets, %zu faces\n",
                      node.name.c_str(), node.provider.c_str(), node.brepShapes, node.polySets, node.faces);
        out += indent + line;
        for (const ProductShape& shape : node.shapes) {
            std::snprintf(line, sizeof line, "  %s of %zu face%s", shape.type.c_str(), shape.faces,
                          shape.faces == 1 ? "" : "s");
            out += indent + line;
            if (shape.volume || shape.area) {
                std::snprintf(line, sizeof line, ", %s %.6g", shape.volume ? "volume" : "area",
                              shape.volume ? *shape.volume : *shape.area);
                out += line;
            }
            out += "\n";
        }
        break;
    }
}

} // namespace

ProductReport DescribeProduct(const ModelData_Model& model)
{
    ProductReport report;
    report.transferred = true;
    Describer describer;
    for (const ModelData_SceneGraphElement& root : model.Content().Roots()) {
        report.roots.push_back(describer.Element(root));
    }
    return report;
}

void WriteProductJson(const ProductReport& report, JsonWriter& w)
{
    w.BeginObject();
    w.Key("transferred").Value(report.transferred);
    w.Key("roots").BeginArray();
    for (const ProductNode& root : report.roots) {
        NodeJson(root, w);
    }
    w.EndArray();
    w.EndObject();
}

void WriteProductText(const ProductReport& report, std::string& out)
{
    out += std::string("  model        ") + (report.transferred ? "transferred\n" : "not transferred\n");
    for (const ProductNode& root : report.roots) {
        NodeText(root, 0, out);
    }
}

} // namespace dwginfo
