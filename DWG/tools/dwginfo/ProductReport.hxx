// What dwginfo prints of the product structure a transfer built (--model):
// assemblies, instances with their placement and colour, parts with their
// representation, whose content is asked for so that the providers run, and
// each B-rep shape of a part with its faces and its volume (a solid) or area.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <ModelData_Model.hxx>

#include "JsonWriter.hxx"

namespace dwginfo {

//! One body of a part's B-rep representation.
struct ProductShape
{
    std::string type; //!< "solid", "shell", "face", "compound", ...
    std::size_t faces = 0;
    //! The volume of what the shape's solids enclose; the area of its faces
    //! when it has no solid.
    std::optional<double> volume;
    std::optional<double> area;
};

struct ProductNode
{
    enum class Kind { Assembly, Instance, Part };

    Kind kind = Kind::Assembly;
    std::string name;
    //! Assemblies met before are not listed again.
    bool repeated = false;
    std::vector<ProductNode> children; //!< an assembly's instances; an instance's reference

    // Instances.
    double translation[3] = {0.0, 0.0, 0.0};
    double scale = 1.0;
    std::optional<std::vector<float>> color; //!< red, green, blue, alpha

    // Parts.
    std::string provider; //!< "brep", "poly" or "none"
    std::size_t brepShapes = 0;
    std::size_t polySets = 0;
    std::size_t faces = 0;
    std::vector<ProductShape> shapes; //!< the B-rep bodies
};

struct ProductReport
{
    bool transferred = false;
    std::vector<ProductNode> roots;
};

//! Walks the model, asking every part's representation for its content.
ProductReport DescribeProduct(const morva::ModelData_Model& model);

void WriteProductJson(const ProductReport& report, JsonWriter& w);
void WriteProductText(const ProductReport& report, std::string& out);

} // namespace dwginfo
