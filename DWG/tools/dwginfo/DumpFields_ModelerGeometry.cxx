// Fields of solids, regions and surfaces: what the ACIS reader parsed.
#include "DumpFields.hxx"

#include <map>

#include "DWGBase_ClassName.hxx"
#include "DWGSchema_3DSolid.hxx"
#include "DWGSchema_ExtrudedSurface.hxx"
#include "DWGSchema_LoftedSurface.hxx"
#include "DWGSchema_PlaneSurface.hxx"
#include "DWGSchema_Region.hxx"
#include "DWGSchema_RevolvedSurface.hxx"
#include "DWGSchema_Surface.hxx"

namespace dwginfo {

using morva::ACISBase_ParsedData;

namespace {

// Returns null in two cases: the entity is not modeler geometry, or it is but holds no parsed
// data. Callers cannot tell these apart. The pointer does not own the data and must not outlive
// the entity's hold on it.
const ACISBase_ParsedData* Data(const DWGSchema_BaseEntity& o)
{
    const auto* geometry = dynamic_cast<const DWGSchema_ModelerGeometry*>(&o);
    return geometry ? geometry->acisData.get() : nullptr;
}

const char* FormatName(const ACISBase_ParsedData& data)
{
    return data.format == ACISBase_ParsedData::Format::SAB ? "SAB" : "SAT";
}

// Common body of the seven overloads at the end. With no data it writes null and returns;
// otherwise DumpACIS writes the object that becomes the key's value.
void DumpFieldsOf(const DWGSchema_ModelerGeometry& o, JsonWriter& w)
{
    w.Key("acis_data");
    if (o.acisData.IsNull()) {
        w.Null();
        return;
    }
    DumpACIS(o, w, true);
}

} // namespace

// Writes a complete object and works for any entity. Handle, class, format, bytes and entities are
// always present; the details are added on request.
void DumpACIS(const DWGSchema_BaseEntity& o, JsonWriter& w, bool details)
{
    const ACISBase_ParsedData* data = Data(o);
    w.BeginObject();
    w.Key("handle").Value(o.handle);
    w.Key("class").Value(DWGBase_ClassName(typeid(o)));
    w.Key("format");
    if (data) {
        w.Value(FormatName(*data));
    } else {
        w.Null();
    }
    // An entity without data shows 0 bytes, so the null format is what marks the data as missing.
    w.Key("bytes").Value(uint64_t(data ? data->ByteCount() : 0));
    w.Key("entities").BeginObject();
    if (data) {
        for (const auto& [type, count] : data->CountsByType()) {
            w.Key(type).Value(uint64_t(count));
        }
    }
    w.EndObject();
    // Asking for details is not enough: without data these keys are left out, not written as null,
    // and the pointer is never dereferenced.
    if (details && data) {
        w.Key("version").Value(data->version);
        w.Key("product").Value(data->productId);
        w.Key("acis_version").Value(data->acisVersion);
        w.Key("date").Value(data->date);
        w.Key("units_in_mm").Value(data->unitsInMillimetres);
        w.Key("records").Value(uint64_t(data->records.size()));
        w.Key("terminator").Value(data->terminator);
    }
    w.EndObject();
}

// Gives the same facts as one line of text. An entity without data ends early with "no ACIS data".
std::string DescribeACIS(const DWGSchema_BaseEntity& o)
{
    std::string line = std::to_string(o.handle) + " " + DWGBase_ClassName(typeid(o)) + ": ";
    const ACISBase_ParsedData* data = Data(o);
    if (!data) {
        return line + "no ACIS data";
    }
    line += std::string(FormatName(*data)) + " version " + std::to_string(data->version) + ", "
            + std::to_string(data->ByteCount()) + " bytes, " + std::to_string(data->records.size()) + " records:";
    const char* const kinds[] = {"body", "lump", "shell", "face", "loop", "coedge", "edge", "vertex"};
    for (const char* kind : kinds) {
        // Each kind ends with a comma so that the surfaces can follow directly: one body and one
        // lump give " body 1, lump 1,". Kinds with a count of 0 are listed too.
        line += std::string(" ") + kind + " " + std::to_string(data->Count(kind)) + ",";
    }
    line += " surfaces " + std::to_string(data->CountKind("surface")) + ", curves "
            + std::to_string(data->CountKind("curve"));
    return line;
}

void DumpFields(const DWGSchema_3DSolid& o, JsonWriter& w)
{
    DumpFieldsOf(o, w);
}

void DumpFields(const DWGSchema_Region& o, JsonWriter& w)
{
    DumpFieldsOf(o, w);
}

void DumpFields(const DWGSchema_Surface& o, JsonWriter& w)
{
    DumpFieldsOf(o, w);
}

void DumpFields(const DWGSchema_ExtrudedSurface& o, JsonWriter& w)
{
    DumpFieldsOf(o, w);
}

void DumpFields(const DWGSchema_LoftedSurface& o, JsonWriter& w)
{
    DumpFieldsOf(o, w);
}

void DumpFields(const DWGSchema_PlaneSurface& o, JsonWriter& w)
{
    DumpFieldsOf(o, w);
}

void DumpFields(const DWGSchema_RevolvedSurface& o, JsonWriter& w)
{
    DumpFieldsOf(o, w);
}

} // namespace dwginfo
