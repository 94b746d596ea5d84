/*
 * Writes one parsed object as JSON and supplies value writers that the field dumps share. Run
 * writes the handle, the class and, where there is one, the common header, then has the object
 * call back into the visitor, which passes it to its DumpFields overload while "fields" is open.
 * The DumpValue overloads and DumpReference each write exactly one value, so a key or an open
 * array must come first.
 */
#include "DumpVisitor.hxx"

#include "DWGBase_ClassName.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Material.hxx"
#include "DWGSchema_Object.hxx"

namespace dwginfo {

namespace {

void DumpHeader(const DWGSchema_Object& o, JsonWriter& w)
{
    w.BeginObject();
    w.Key("name");
    DumpValue(o.name, w);
    w.Key("colour");
    DumpValue(o.color, w);
    w.Key("line_weight").BeginObject();
    w.Key("millimetres").Value(o.lineWeight.millimetres);
    w.Key("kind").Value(o.lineWeight.kind);
    w.EndObject();
    w.Key("visible").Value(o.visible);
    w.Key("material");
    DumpReference(o.material, w);
    w.Key("layer");
    DumpReference(o.layer, w);
    w.Key("line_type");
    DumpReference(o.lineType, w);
    w.Key("line_type_mode").Value(o.lineTypeMode);
    w.Key("material_mode").Value(o.materialMode);
    w.Key("entity_mode").Value(unsigned(o.entityMode));
    w.Key("owner").Value(o.ownerHandle);
    w.EndObject();
}

} // namespace

void DumpVisitor::Run(const DWGSchema_BaseEntity& object)
{
    myWriter.BeginObject();
    myWriter.Key("handle").Value(object.handle);
    myWriter.Key("class").Value(DWGBase_ClassName(typeid(object)));
    // Objects not derived from DWGSchema_Object have no common header, and the key is then left
    // out, not set to null.
    if (const auto* o = dynamic_cast<const DWGSchema_Object*>(&object)) {
        myWriter.Key("header");
        DumpHeader(*o, myWriter);
    }
    myWriter.Key("fields").BeginObject();
    // Cleared before Accept so that one visitor can run on several objects. Without this, a second
    // run would give empty "fields".
    myDone = false;
    object.Accept(*this);
    myWriter.EndObject();
    myWriter.EndObject();
}

void DumpValue(const DWGBase_Point3d& p, JsonWriter& w)
{
    w.BeginArray().Value(p.x).Value(p.y).Value(p.z).EndArray();
}

void DumpValue(const DWGBase_Point2d& p, JsonWriter& w)
{
    w.BeginArray().Value(p.x).Value(p.y).EndArray();
}

void DumpValue(const DWGBase_String& s, JsonWriter& w)
{
    // Copies the whole range into a std::string, so the length comes from the iterators and not
    // from a terminator.
    w.Value(std::string(s.begin(), s.end()));
}

void DumpValue(const DWGSchema_FullColor& c, JsonWriter& w)
{
    w.BeginObject();
    w.Key("kind").Value(c.kind);
    w.Key("rgba").BeginArray().Value(unsigned(c.rgba.r)).Value(unsigned(c.rgba.g)).Value(unsigned(c.rgba.b)).Value(
        unsigned(c.rgba.a));
    w.EndArray();
    w.Key("name");
    DumpValue(c.colorName, w);
    w.Key("book");
    DumpValue(c.bookName, w);
    w.EndObject();
}

void DumpValue(const DWGSchema_EntityColor& c, JsonWriter& w)
{
    w.BeginObject();
    w.Key("kind").Value(c.kind);
    w.Key("rgba").BeginArray().Value(unsigned(c.rgba.r)).Value(unsigned(c.rgba.g)).Value(unsigned(c.rgba.b)).Value(
        unsigned(c.rgba.a));
    w.EndArray();
    w.Key("transparency_kind").Value(c.transparencyKind);
    w.EndObject();
}

void DumpReference(const DWGSchema_BaseEntity* object, JsonWriter& w)
{
    // This test must come before typeid(*object), which throws std::bad_typeid for a null pointer.
    if (!object) {
        w.Null();
        return;
    }
    w.BeginObject();
    w.Key("handle").Value(object->handle);
    w.Key("class").Value(DWGBase_ClassName(typeid(*object)));
    // The name is added only when there is one to show, so readers of the output must not expect
    // the key.
    if (const auto* o = dynamic_cast<const DWGSchema_Object*>(object); o && !o->name.empty()) {
        w.Key("name");
        DumpValue(o->name, w);
    }
    w.EndObject();
}

} // namespace dwginfo
