#include "ACIS_Reader_PrivateTransfer.hxx"

#include <cmath>
#include <mutex>
#include <type_traits>
#include <vector>

#include <Base_Logger.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <ShapeExtend.hxx>

#include "ACISBase_BodyDecoder.hxx"
#include "ACISTopo_BodyBuilder.hxx"
#include "ACIS_Reader_Private.hxx"

namespace morva {

namespace {

void Warn(const std::string& message)
{
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (logger.CanAccept(Base_Logger::Warning)) {
        logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
    }
}

//! The length-unit code of the model (Base_ReaderParametersImpl) whose
//! millimetres the data's unit is; -1 for a unit that is none of them.
int LengthUnitOf(double millimetres)
{
    static const struct
    {
        double millimetres;
        int code;
    } units[] = {{1.0, 0},    {10.0, 1},  {1000.0, 2}, {25.4, 3},    {304.8, 4},
                 {914.4, 5},  {100.0, 7}, {1e6, 8},    {0.0254, 9},  {1609344.0, 10}};
    for (const auto& unit : units) {
        if (std::abs(millimetres - unit.millimetres) <= 1e-9 * unit.millimetres) {
            return unit.code;
        }
    }
    return -1;
}

} // namespace

extern "C" MORVAACIS_EXPORT bool MorvaACISBRep_Transfer(ACIS_Reader_Private& reader, ModelData_Model& model)
{
    static_assert(std::is_same_v<decltype(&MorvaACISBRep_Transfer), ACIS_Reader_PrivateTransfer::Function>);
    const Base_Handle<ACISBase_ParsedData>& data = reader.ParsedData();
    if (data.IsNull()) {
        return false;
    }
    // The healing that completes the shapes loads its messages on first use;
    // loaded here, once, builds on several threads find them loaded.
    static std::once_flag theHealingMessages;
    std::call_once(theHealingMessages, [] { ShapeExtend::Init(); });
    ACISBase_BodyData body;
    std::string error;
    if (!ACISBase_BodyDecoder::Decode(*data, body, error)) {
        Warn("ACIS data whose topology is damaged gives no body: " + error);
        return false;
    }
    ACISTopo_BodyBuilder builder(body);
    std::vector<TopoDS_Shape> shapes;
    for (std::size_t i = 0; i < body.bodies.size() && !reader.ProgressStatus().WasCanceled(); ++i) {
        const std::vector<TopoDS_Shape> built = builder.Build(i, reader.Parameters().LengthScale());
        if (!builder.Failure().empty()) {
            Warn("ACIS body " + std::to_string(i) + " is left out: " + builder.Failure());
        }
        shapes.insert(shapes.end(), built.begin(), built.end());
    }
    for (const auto& [kind, leftOut] : builder.LeftOuts()) {
        Warn("ACIS " + std::string(kind == "lump" ? "lumps" : "faces") + " left out: " + std::to_string(leftOut.count)
             + " of \"" + kind + "\" (" + leftOut.reason + ")");
    }
    if (shapes.empty()) {
        return false;
    }
    ModelData_BRepRepresentation representation;
    for (const TopoDS_Shape& shape : shapes) {
        representation.Add(ModelData_Shape(shape));
    }
    ModelData_Part part(Base_UTF16String(""));
    part.AddRepresentation(representation);
    model.Content().AddRoot(part);
    const int unit = LengthUnitOf(body.unitsInMillimetres);
    if (unit >= 0) {
        model.SetOriginalFileUnits(unit, Base_AngleType::Radian);
    }
    return true;
}

} // namespace morva
