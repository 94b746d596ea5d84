// Fields of block headers, placements and table records.
#include "DumpFields.hxx"

#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_BlockReference.hxx"
#include "DWGSchema_Dictionary.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_MInsertBlock.hxx"
#include "DWGSchema_MLineStyle.hxx"
#include "DWGSchema_Material.hxx"

namespace dwginfo {

namespace {

// Writes only the array, so the caller must have written a key first, as the calls for "children"
// and "attributes" do. An empty vector still gives an empty array, so the key never lacks a value.
void DumpChildren(const DWGBase_Vector<const DWGSchema_Object*>& children, JsonWriter& w)
{
    w.BeginArray();
    // The loop has no null test of its own: each pointer goes to DumpReference as it is, in vector
    // order, so array positions match the source vector.
    for (const DWGSchema_Object* child : children) {
        DumpReference(child, w);
    }
    w.EndArray();
}

// Writes one texture map as a complete JSON object. The key comes from the caller, which lets the
// material overload give the same layout to its six maps under different names.
void DumpMap(const DWGSchema_Material::Map& m, JsonWriter& w)
{
    w.BeginObject();
    w.Key("blend_factor").Value(m.blendFactor);
    // The casts to unsigned settle which Value overload is taken, so the field comes out as a
    // plain number whatever integer or enum type the schema gives it.
    w.Key("projection").Value(unsigned(m.projection));
    w.Key("tiling").Value(unsigned(m.tiling));
    w.Key("auto_transform").Value(unsigned(m.autoTransform));
    w.Key("transform").BeginArray();
    // The matrix is written as one flat array in storage order, with no grouping into rows.
    for (double v : m.transform) {
        w.Value(v);
    }
    w.EndArray();
    w.Key("file_name");
    DumpValue(m.fileName, w);
    w.EndObject();
}

// Writes the key in both cases and null when nothing is held, so a reader can tell an absent value
// from a zero. An optional holding 0.0 writes 0, an empty one writes null. The held value goes
// straight to Value, so T must be a type that the writer accepts.
template <typename T>
void DumpOptional(const char* key, const std::optional<T>& v, JsonWriter& w)
{
    w.Key(key);
    if (v) {
        w.Value(*v);
    } else {
        w.Null();
    }
}

// Shared by the block reference and MInsertBlock overloads, which pass their own object as the
// base type. It adds keys to an object that is already open and neither opens nor closes one, so
// more keys can follow the call.
void DumpReferenceFields(const DWGSchema_BlockReference& o, JsonWriter& w)
{
    w.Key("block_header");
    DumpReference(o.blockHeader, w);
    w.Key("associated_viewport");
    DumpReference(o.associatedViewport, w);
    w.Key("rotation").Value(o.rotation);
    w.Key("insertion_point");
    DumpValue(o.insertionPoint, w);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
    w.Key("scale");
    // The scale may be absent here, while the Insert overload writes its scale unconditionally. It
    // is tested by hand because a present scale needs DumpValue, and DumpOptional would pass it to
    // Value.
    if (o.scale) {
        DumpValue(*o.scale, w);
    } else {
        w.Null();
    }
}

} // namespace

// Like the other DumpFields overloads, this writes bare key and value pairs, so the caller must
// have an object open and must close it afterwards.
void DumpFields(const DWGSchema_BlockHeader& o, JsonWriter& w)
{
    w.Key("children");
    DumpChildren(o.children, w);
    w.Key("base_point");
    DumpValue(o.basePoint, w);
    w.Key("external_reference_path");
    DumpValue(o.externalReferencePath, w);
    w.Key("external_reference_overlaid").Value(o.externalReferenceOverlaid);
    w.Key("loaded").Value(o.loaded);
}

void DumpFields(const DWGSchema_Insert& o, JsonWriter& w)
{
    w.Key("insertion_point");
    DumpValue(o.insertionPoint, w);
    w.Key("scale");
    DumpValue(o.scale, w);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
    w.Key("rotation").Value(o.rotation);
    w.Key("block_header");
    DumpReference(o.blockHeader, w);
    w.Key("attributes");
    DumpChildren(o.attributes, w);
}

void DumpFields(const DWGSchema_BlockReference& o, JsonWriter& w)
{
    DumpReferenceFields(o, w);
}

// The grid is described, not expanded: a column count of 3 and a row count of 2 are written as
// those two numbers, with the single insertion point from the shared fields, and not as six
// placements.
void DumpFields(const DWGSchema_MInsertBlock& o, JsonWriter& w)
{
    DumpReferenceFields(o, w);
    w.Key("column_count").Value(unsigned(o.columnCount));
    w.Key("row_count").Value(unsigned(o.rowCount));
    w.Key("column_spacing").Value(o.columnSpacing);
    w.Key("row_spacing").Value(o.rowSpacing);
}

void DumpFields(const DWGSchema_Layer& o, JsonWriter& w)
{
    w.Key("material");
    DumpReference(o.layerMaterial, w);
    w.Key("flags").Value(unsigned(o.flags));
    w.Key("line_type");
    DumpReference(o.layerLineType, w);
    w.Key("colour");
    DumpValue(o.layerColor, w);
}

void DumpFields(const DWGSchema_LType& o, JsonWriter& w)
{
    w.Key("pattern_length").Value(o.patternLength);
    w.Key("alignment").Value(unsigned(o.alignment));
    w.Key("description");
    DumpValue(o.description, w);
    w.Key("dashes").BeginArray();
    for (const auto& d : o.dashes) {
        w.BeginObject();
        w.Key("length").Value(d.length);
        w.Key("shape_scale").Value(d.shapeScale);
        w.Key("shape_rotation").Value(d.shapeRotation);
        w.Key("complex_shape_code").Value(unsigned(d.complexShapeCode));
        w.Key("shape_flags").Value(unsigned(d.shapeFlags));
        w.Key("shape_style");
        DumpReference(d.shapeStyle, w);
        // Two separate fields are joined into one pair, X first: offsets of 0.5 and -1 give [0.5,
        // -1]. The chain works because each writer call returns the writer.
        w.Key("shape_offset").BeginArray().Value(d.shapeOffsetX).Value(d.shapeOffsetY).EndArray();
        w.EndObject();
    }
    w.EndArray();
}

void DumpFields(const DWGSchema_MLineStyle& o, JsonWriter& w)
{
    w.Key("flags").Value(unsigned(o.flags));
    w.Key("start_angle").Value(o.startAngle);
    w.Key("end_angle").Value(o.endAngle);
    w.Key("name");
    DumpValue(o.styleName, w);
    w.Key("description");
    DumpValue(o.description, w);
    w.Key("fill_colour");
    DumpValue(o.fillColor, w);
    w.Key("lines").BeginArray();
    for (const auto& l : o.lines) {
        w.BeginObject();
        w.Key("offset").Value(l.offset);
        w.Key("colour");
        DumpValue(l.color, w);
        // The line type is given as the stored handle value and index. It is not passed to
        // DumpReference, unlike the layer's line type.
        w.Key("line_type_handle").Value(l.lineTypeHandle);
        w.Key("line_type_index").Value(unsigned(l.lineTypeIndex));
        w.EndObject();
    }
    w.EndArray();
}

void DumpFields(const DWGSchema_Material& o, JsonWriter& w)
{
    w.Key("name");
    DumpValue(o.materialName, w);
    // The position gives each element its meaning: override, factor, colour. Ambient, diffuse and
    // specular must keep the same order, since no inner key tells a reader which number is which.
    w.Key("ambient").BeginArray().Value(o.ambientOverride).Value(o.ambientFactor).Value(o.ambientColor).EndArray();
    w.Key("diffuse").BeginArray().Value(o.diffuseOverride).Value(o.diffuseFactor).Value(o.diffuseColor).EndArray();
    w.Key("diffuse_map");
    DumpMap(o.diffuseMap, w);
    w.Key("specular").BeginArray().Value(o.specularOverride).Value(o.specularFactor).Value(o.specularColor).EndArray();
    w.Key("specular_map");
    DumpMap(o.specularMap, w);
    w.Key("reflection_map");
    DumpMap(o.reflectionMap, w);
    w.Key("opacity_map");
    DumpMap(o.opacityMap, w);
    w.Key("bump_map");
    DumpMap(o.bumpMap, w);
    w.Key("refraction_map");
    DumpMap(o.refractionMap, w);
    w.Key("gloss_factor").Value(o.glossFactor);
    w.Key("opacity_percent").Value(o.opacityPercent);
    w.Key("refraction_index").Value(o.refractionIndex);
    // These six settings may be missing from a material. Their keys are still written, with null,
    // so the set of keys is the same for each material.
    DumpOptional("translucence", o.translucence, w);
    DumpOptional("self_illumination", o.selfIllumination, w);
    DumpOptional("reflectivity", o.reflectivity, w);
    DumpOptional("illumination_model", o.illuminationModel, w);
    DumpOptional("channel_flags", o.channelFlags, w);
    DumpOptional("mode", o.mode, w);
}

void DumpFields(const DWGSchema_Dictionary& o, JsonWriter& w)
{
    // Entries become an object keyed by entry name instead of an array of pairs. An empty
    // dictionary gives an empty object.
    w.Key("entries").BeginObject();
    for (const auto& [name, value] : o.entries) {
        w.Key(std::string(name.begin(), name.end()));
        DumpReference(value, w);
    }
    w.EndObject();
}

} // namespace dwginfo
