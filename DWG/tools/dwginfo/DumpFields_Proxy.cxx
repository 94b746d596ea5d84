// Fields of proxy entities and their graphics records.
#include "DumpFields.hxx"

#include <Base_UTF16String.hxx>

#include "DWGBase_ClassName.hxx"
#include "DWGBase_VoidVisitor.hxx"
#include "DWGSchema_ProxyEntity.hxx"
#include "DWGSchema_ProxyGraphicCircle.hxx"
#include "DWGSchema_ProxyGraphicCircularArc.hxx"
#include "DWGSchema_ProxyGraphicPolygon.hxx"
#include "DWGSchema_ProxyGraphicPolyline.hxx"
#include "DWGSchema_ProxyGraphicPolylineWithNormal.hxx"
#include "DWGSchema_ProxyGraphicPopModelXForm.hxx"
#include "DWGSchema_ProxyGraphicPushModelXForm.hxx"
#include "DWGSchema_ProxyGraphicSubentColor.hxx"
#include "DWGSchema_ProxyGraphicSubentFillOn.hxx"
#include "DWGSchema_ProxyGraphicSubentLayer.hxx"
#include "DWGSchema_ProxyGraphicSubentLineType.hxx"
#include "DWGSchema_ProxyGraphicSubentLineWeight.hxx"
#include "DWGSchema_ProxyGraphicSubentMarker.hxx"
#include "DWGSchema_ProxyGraphicSubentThickness.hxx"
#include "DWGSchema_ProxyGraphicSubentTrueColor.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText2.hxx"
#include "DWGSchema_ProxyGraphicUnknownEntity.hxx"

namespace dwginfo {

// Unknown records reach no visitor, so only the proxy entity's dump writes
// them.
void DumpFields(const DWGSchema_ProxyGraphicUnknownEntity& o, JsonWriter& w);

namespace {

// Converts to UTF-8 first because a JSON string value is written from a std::string. The
// conversion appends to its target, so utf8 has to start empty for each text. The caller must
// already have written a key or opened an array.
void DumpText(const morva::Base_UTF16String& text, JsonWriter& w)
{
    // As stored, with its zero unit.
    std::string utf8;
    morva::Base_Unicode::AppendUTF16AsUTF8(text.String(), text.Length(), utf8);
    w.Value(utf8);
}

// Writes one array of points, each itself an array of three numbers, so two points come out as
// [[0,0,0],[1,0,0]]. An empty vector still gives [], which keeps the key before it paired with a
// value.
void DumpPoints(const DWGBase_Vector<DWGBase_Point3d>& points, JsonWriter& w)
{
    w.BeginArray();
    for (const DWGBase_Point3d& p : points) {
        DumpValue(p, w);
    }
    w.EndArray();
}

// Writes each record the proxy entity's Accept reaches as one object of the
// open array: its class and its fields. The unknown records, which no visitor
// sees, are written by the entity's dump in their place.
class RecordWriter : public DWGBase_VoidVisitor<0>
{
public:
    // Keeps a reference only, so the JsonWriter must outlive this visitor and must have an array
    // open whenever a record arrives.
    explicit RecordWriter(JsonWriter& w) : myWriter(w) {}

    // Every overload hands its argument on with its static type, and that type selects the
    // DumpFields overload inside Write. A record class added later needs both an override here and
    // a DumpFields overload, or its fields will not be written by this class.
    void operator()(const DWGSchema_ProxyGraphicUnicodeText2& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicUnicodeText& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentTrueColor& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentThickness& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentMarker& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentLineWeight& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentLineType& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentLayer& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentFillOn& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentColor& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicPushModelXForm& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicPopModelXForm& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicPolylineWithNormal& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicPolyline& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicPolygon& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicCircularArc& o) override { Write(o); }
    void operator()(const DWGSchema_ProxyGraphicCircle& o) override { Write(o); }

    // Supplies the braces and the class name that the DumpFields overloads leave out, since those
    // write bare key and value pairs into an object already open. It is public because the proxy
    // entity's dump also calls it directly, for unknown records.
    template <typename T>
    void Write(const T& record)
    {
        myWriter.BeginObject();
        myWriter.Key("class").Value(DWGBase_ClassName(typeid(record)));
        DumpFields(record, myWriter);
        myWriter.EndObject();
    }

private:
    JsonWriter& myWriter;
};

} // namespace

// Writes its keys into the "fields" object that the caller has opened. Sizes and counts come from
// the entity's own members and are not computed from the records, so a reader can compare them
// with the array that follows.
void DumpFields(const DWGSchema_ProxyEntity& o, JsonWriter& w)
{
    w.Key("class_name");
    DumpValue(o.className, w);
    w.Key("graphics_present").Value(o.graphicsPresent);
    w.Key("graphics_size");
    // Tests for presence, not for a nonzero number: a stored size of 0 is written as 0, and only a
    // missing one as null. The key is there in both cases.
    if (o.graphicsSize) {
        w.Value(*o.graphicsSize);
    } else {
        w.Null();
    }
    w.Key("declared_command_count");
    if (o.declaredCommandCount) {
        w.Value(int64_t(*o.declaredCommandCount));
    } else {
        w.Null();
    }
    w.Key("records").BeginArray();
    // One visitor serves the whole loop, as it keeps no state from one record to the next.
    RecordWriter writer(w);
    for (const auto& record : o.records) {
        // The cast has to come before Accept, because Accept would not bring an unknown record to
        // the writer. Deciding record by record keeps the array in the order of o.records. The
        // other branch dereferences the pointer, so the elements must not be null.
        if (const auto* unknown = dynamic_cast<const DWGSchema_ProxyGraphicUnknownEntity*>(record.get())) {
            writer.Write(*unknown);
        } else {
            record->Accept(writer);
        }
    }
    w.EndArray();
}

void DumpFields(const DWGSchema_ProxyGraphicCircle& o, JsonWriter& w)
{
    w.Key("center");
    DumpValue(o.center, w);
    w.Key("radius").Value(o.radius);
    w.Key("normal");
    DumpValue(o.normal, w);
}

// Shares its first three keys with the circle. The angle and the type go out as they are held,
// with no conversion of units.
void DumpFields(const DWGSchema_ProxyGraphicCircularArc& o, JsonWriter& w)
{
    w.Key("center");
    DumpValue(o.center, w);
    w.Key("radius").Value(o.radius);
    w.Key("normal");
    DumpValue(o.normal, w);
    w.Key("start_vector");
    DumpValue(o.startVector, w);
    w.Key("sweep_angle").Value(o.sweepAngle);
    w.Key("arc_type").Value(o.arcType);
}

// The count is a member of the record and is not taken from points.size(). With pointCount 5 and
// three points held, the output shows 5 followed by three arrays.
void DumpFields(const DWGSchema_ProxyGraphicPolyline& o, JsonWriter& w)
{
    w.Key("point_count").Value(o.pointCount);
    w.Key("points");
    DumpPoints(o.points, w);
}

void DumpFields(const DWGSchema_ProxyGraphicPolygon& o, JsonWriter& w)
{
    w.Key("point_count").Value(o.pointCount);
    w.Key("points");
    DumpPoints(o.points, w);
}

void DumpFields(const DWGSchema_ProxyGraphicSubentColor& o, JsonWriter& w)
{
    w.Key("value").Value(o.value);
}

void DumpFields(const DWGSchema_ProxyGraphicSubentLayer& o, JsonWriter& w)
{
    w.Key("value").Value(o.value);
}

void DumpFields(const DWGSchema_ProxyGraphicSubentLineType& o, JsonWriter& w)
{
    w.Key("value").Value(o.value);
}

void DumpFields(const DWGSchema_ProxyGraphicSubentMarker& o, JsonWriter& w)
{
    w.Key("value").Value(o.value);
}

void DumpFields(const DWGSchema_ProxyGraphicSubentFillOn& o, JsonWriter& w)
{
    w.Key("fill_on").Value(o.fillOn);
}

// The kind and index are followed by the colour bytes as one array, in the order the member holds
// them.
void DumpFields(const DWGSchema_ProxyGraphicSubentTrueColor& o, JsonWriter& w)
{
    w.Key("kind").Value(o.kind);
    w.Key("colour_index").Value(unsigned(o.colorIndex));
    w.Key("colour_bytes").BeginArray();
    for (uint8_t b : o.colorBytes) {
        // uint8_t is commonly an alias of unsigned char. The cast makes sure the byte is passed as
        // a number, so 0x41 is written as 65 and not as a letter.
        w.Value(unsigned(b));
    }
    w.EndArray();
}

void DumpFields(const DWGSchema_ProxyGraphicSubentLineWeight& o, JsonWriter& w)
{
    w.Key("value").Value(o.value);
}

void DumpFields(const DWGSchema_ProxyGraphicSubentThickness& o, JsonWriter& w)
{
    w.Key("thickness").Value(o.thickness);
}

// The matrix becomes one flat array in member order, with no nesting to mark rows or columns.
void DumpFields(const DWGSchema_ProxyGraphicPushModelXForm& o, JsonWriter& w)
{
    w.Key("matrix").BeginArray();
    for (double v : o.matrix) {
        w.Value(v);
    }
    w.EndArray();
}

void DumpFields(const DWGSchema_ProxyGraphicPolylineWithNormal& o, JsonWriter& w)
{
    w.Key("point_count").Value(o.pointCount);
    w.Key("points");
    DumpPoints(o.points, w);
    w.Key("normal");
    DumpValue(o.normal, w);
}

void DumpFields(const DWGSchema_ProxyGraphicUnicodeText& o, JsonWriter& w)
{
    w.Key("position");
    DumpValue(o.position, w);
    w.Key("normal");
    DumpValue(o.normal, w);
    w.Key("direction");
    DumpValue(o.direction, w);
    w.Key("height").Value(o.height);
    w.Key("width_factor").Value(o.widthFactor);
    w.Key("oblique_angle").Value(o.obliqueAngle);
    w.Key("text");
    DumpText(o.text, w);
}

// Repeats the keys of the simpler text record and adds more, in a different order: the text comes
// before the height here. The "length" value is the record's own member, not the size of the
// converted text.
void DumpFields(const DWGSchema_ProxyGraphicUnicodeText2& o, JsonWriter& w)
{
    w.Key("position");
    DumpValue(o.position, w);
    w.Key("normal");
    DumpValue(o.normal, w);
    w.Key("direction");
    DumpValue(o.direction, w);
    w.Key("text");
    DumpText(o.text, w);
    w.Key("length").Value(o.length);
    w.Key("raw").Value(o.raw);
    w.Key("height").Value(o.height);
    w.Key("width_factor").Value(o.widthFactor);
    w.Key("oblique_angle").Value(o.obliqueAngle);
    w.Key("tracking_percentage").Value(o.trackingPercentage);
    w.Key("flags").BeginArray();
    for (bool flag : o.flags) {
        w.Value(flag);
    }
    w.EndArray();
    w.Key("font_values").BeginArray();
    for (uint32_t v : o.fontValues) {
        w.Value(v);
    }
    w.EndArray();
    w.Key("font_names").BeginArray();
    // Font names take the same path as the text itself, so they too keep whatever units their
    // length covers.
    for (const morva::Base_UTF16String& name : o.fontNames) {
        DumpText(name, w);
    }
    w.EndArray();
}

// Writes the raw bytes as lower-case hex, two digits for each byte, so the string is twice as long
// as the data. No bytes give an empty string.
void DumpFields(const DWGSchema_ProxyGraphicUnknownEntity& o, JsonWriter& w)
{
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(o.bytes.size() * 2);
    // The loop variable must be unsigned: a negative char would shift to a negative index into
    // digits. For 0xA7 the high half is 10 and the low half 7, which gives "a7".
    for (unsigned char b : o.bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    w.Key("opcode").Value(o.opcode);
    w.Key("bytes").Value(hex);
}

} // namespace dwginfo
