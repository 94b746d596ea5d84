// Fields of texts, attributes, MTexts, leaders and multi-leaders.
#include "DumpFields.hxx"

#include <optional>

#include "DWGSchema_AttDef.hxx"
#include "DWGSchema_AttRib.hxx"
#include "DWGSchema_Leader.hxx"
#include "DWGSchema_MLeader.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Text.hxx"

namespace dwginfo {

namespace {

// Declared ahead because the attribute dump calls it for an embedded MText before its definition
// is reached.
void DumpMTextFields(const DWGSchema_MText& o, JsonWriter& w);

// Writes the key in every case and null for a missing value, so that objects of one class always
// show the same keys. The branch is picked at compile time from T, and the branches not taken are
// not instantiated. That is why a point type can be used here although it cannot be cast to an
// integer.
template <typename T>
void DumpOptional(const char* key, const std::optional<T>& v, JsonWriter& w)
{
    w.Key(key);
    if (!v) {
        w.Null();
    } else if constexpr (std::is_same_v<T, DWGBase_Point2d>) {
        DumpValue(*v, w);
    } else if constexpr (std::is_integral_v<T>) {
        // Integers are widened to one unsigned 64-bit type, so a stored 2 is written as 2 whatever
        // its width. Use this only for values that cannot be negative, as -1 would wrap to a huge
        // number. A bool also counts as integral and would come out as 0 or 1.
        w.Value(uint64_t(*v));
    } else {
        w.Value(*v);
    }
}

// Has the same name as a helper in the proxy dump. The unnamed namespace keeps the two apart when
// the program is linked.
void DumpPoints(const DWGBase_Vector<DWGBase_Point3d>& points, JsonWriter& w)
{
    w.BeginArray();
    for (const auto& p : points) {
        DumpValue(p, w);
    }
    w.EndArray();
}

// Writes a plain array of numbers, and [] when there are none, which is how absent column heights
// appear.
void DumpDoubles(const DWGBase_Vector<double>& values, JsonWriter& w)
{
    w.BeginArray();
    for (double v : values) {
        w.Value(v);
    }
    w.EndArray();
}

// Writes the part that texts and attributes have in common. It opens no object, so the attribute
// dump can add its own keys after these in the same one. Plain members are written directly, and
// optional ones go through DumpOptional, where a missing value shows as null instead of as an
// assumed default.
void DumpTextFields(const DWGSchema_Text& o, JsonWriter& w)
{
    w.Key("insertion_point");
    DumpValue(o.insertionPoint, w);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
    w.Key("value");
    DumpValue(o.value, w);
    w.Key("thickness").Value(o.thickness);
    w.Key("height").Value(o.height);
    DumpOptional("elevation", o.elevation, w);
    DumpOptional("oblique_angle", o.obliqueAngle, w);
    DumpOptional("rotation", o.rotation, w);
    DumpOptional("width_factor", o.widthFactor, w);
    DumpOptional("generation", o.generation, w);
    DumpOptional("horizontal_alignment", o.horizontalAlignment, w);
    DumpOptional("vertical_alignment", o.verticalAlignment, w);
    DumpOptional("alignment_point", o.alignmentPoint, w);
}

// Serves both AttRib and AttDef, as either can be passed as an AttRib. The text keys come first,
// then those of the attribute.
void DumpAttributeFields(const DWGSchema_AttRib& o, JsonWriter& w)
{
    DumpTextFields(o, w);
    w.Key("tag");
    DumpValue(o.tag, w);
    w.Key("lock_position").Value(o.lockPosition);
    w.Key("invisible").Value(o.invisible);
    w.Key("constant").Value(o.constant);
    w.Key("verify").Value(o.verify);
    w.Key("preset").Value(o.preset);
    w.Key("multi_line_text");
    if (o.multiLineText) {
        // The embedded MText needs an object of its own. Its dump writes "insertion_point" and
        // "extrusion", which the text part has already used, and without the braces these keys
        // would appear twice in one object.
        w.BeginObject();
        DumpMTextFields(*o.multiLineText, w);
        w.EndObject();
    } else {
        w.Null();
    }
}

// Unlike the helpers whose names end in Fields, this one writes its own braces, because each line
// is an element of the root's "lines" array.
void DumpLine(const DWGSchema_MLeader::Line& l, JsonWriter& w)
{
    w.BeginObject();
    w.Key("points");
    DumpPoints(l.points, w);
    w.Key("break_info_count").Value(uint64_t(l.breakInfoCount));
    w.Key("line_index").Value(uint64_t(l.lineIndex));
    w.Key("leader_type").Value(uint64_t(l.leaderType));
    w.Key("colour");
    DumpValue(l.color, w);
    w.Key("line_weight").Value(uint64_t(l.lineWeight));
    w.Key("arrow_size").Value(l.arrowSize);
    w.EndObject();
}

// Writes one root as a complete array element. The nesting follows the data: a root holds its
// breaks and its lines, and each line holds its points.
void DumpRoot(const DWGSchema_MLeader::Root& r, JsonWriter& w)
{
    w.BeginObject();
    w.Key("connection_point");
    DumpValue(r.connectionPoint, w);
    w.Key("direction");
    DumpValue(r.direction, w);
    w.Key("breaks").BeginArray();
    // Each break is a pair of points and becomes an object with "start" and "end". A root without
    // breaks gives an empty array.
    for (const auto& b : r.breaks) {
        w.BeginObject();
        w.Key("start");
        DumpValue(b.start, w);
        w.Key("end");
        DumpValue(b.end, w);
        w.EndObject();
    }
    w.EndArray();
    w.Key("leader_index").Value(uint64_t(r.leaderIndex));
    w.Key("landing_distance").Value(r.landingDistance);
    w.Key("lines").BeginArray();
    for (const auto& l : r.lines) {
        DumpLine(l, w);
    }
    w.EndArray();
    w.Key("attachment_direction").Value(unsigned(r.attachmentDirection));
    w.EndObject();
}

// Writes a complete object and tests nothing, so it always gives the full set of keys, even where
// the members still hold their initial values.
void DumpTextContent(const DWGSchema_MLeader::TextContent& t, JsonWriter& w)
{
    w.BeginObject();
    w.Key("label_text");
    DumpValue(t.labelText, w);
    w.Key("normal");
    DumpValue(t.normal, w);
    w.Key("location");
    DumpValue(t.location, w);
    w.Key("direction");
    DumpValue(t.direction, w);
    w.Key("rotation").Value(t.rotation);
    w.Key("boundary_width").Value(t.boundaryWidth);
    w.Key("boundary_height").Value(t.boundaryHeight);
    w.Key("line_spacing_factor").Value(t.lineSpacingFactor);
    w.Key("line_spacing_style").Value(unsigned(t.lineSpacingStyle));
    w.Key("colour");
    DumpValue(t.color, w);
    w.Key("alignment").Value(unsigned(t.alignment));
    w.Key("flow_direction").Value(unsigned(t.flowDirection));
    w.Key("background_colour");
    DumpValue(t.backgroundColor, w);
    w.Key("background_scale_factor").Value(t.backgroundScaleFactor);
    w.Key("background_transparency").Value(uint64_t(t.backgroundTransparency));
    w.Key("background_enabled").Value(t.backgroundEnabled);
    w.Key("background_mask_fill").Value(t.backgroundMaskFill);
    w.Key("column_type").Value(unsigned(t.columnType));
    w.Key("text_height_automatic").Value(t.textHeightAutomatic);
    w.Key("column_width").Value(t.columnWidth);
    w.Key("column_gutter").Value(t.columnGutter);
    w.Key("column_flow_reversed").Value(t.columnFlowReversed);
    w.Key("column_sizes");
    DumpDoubles(t.columnSizes, w);
    w.Key("word_break").Value(t.wordBreak);
    w.EndObject();
}

// Like the text content, it is written as a complete object without any test. The transformation
// is flattened to one array in member order.
void DumpBlockContent(const DWGSchema_MLeader::BlockContent& b, JsonWriter& w)
{
    w.BeginObject();
    w.Key("normal");
    DumpValue(b.normal, w);
    w.Key("location");
    DumpValue(b.location, w);
    w.Key("scale");
    DumpValue(b.scale, w);
    w.Key("rotation").Value(b.rotation);
    w.Key("colour");
    DumpValue(b.color, w);
    w.Key("transformation").BeginArray();
    for (double v : b.transformation) {
        w.Value(v);
    }
    w.EndArray();
    w.EndObject();
}

// Used for an MText on its own and for one embedded in an attribute, so it leaves the braces to
// the caller. The background, the column data and the columns inside it may each be missing, and
// each is then null under its usual key.
void DumpMTextFields(const DWGSchema_MText& o, JsonWriter& w)
{
    w.Key("insertion_point");
    DumpValue(o.insertionPoint, w);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
    w.Key("x_axis_direction");
    DumpValue(o.xAxisDirection, w);
    w.Key("contents");
    DumpValue(o.contents, w);
    w.Key("background");
    if (o.background) {
        w.BeginObject();
        w.Key("fill_scale_factor").Value(o.background->fillScaleFactor);
        w.Key("fill_colour");
        DumpValue(o.background->fillColor, w);
        w.Key("transparency").Value(uint64_t(o.background->transparency));
        w.Key("text_frame").Value(o.background->textFrame);
        w.EndObject();
    } else {
        w.Null();
    }
    DumpOptional("reference_height", o.referenceHeight, w);
    w.Key("column_data");
    // The raw pointer is only borrowed for the length of this branch, and o.columnData stays the
    // owner. The key has already been written, so both branches must write exactly one value.
    if (const auto* c = o.columnData.get()) {
        w.BeginObject();
        w.Key("version").Value(unsigned(c->version));
        w.Key("default_flag").Value(c->defaultFlag);
        w.Key("attachment").Value(uint64_t(c->attachment));
        // From here on, several keys repeat names used at the outer level, such as
        // "reference_width" and "insertion_point". They come from the column data, and the nested
        // object keeps the two sets apart.
        w.Key("reference_width").Value(c->referenceWidth);
        w.Key("reference_height").Value(c->referenceHeight);
        w.Key("extents_width").Value(c->extentsWidth);
        w.Key("extents_height").Value(c->extentsHeight);
        w.Key("x_axis_direction");
        DumpValue(c->xAxisDirection, w);
        w.Key("insertion_point");
        DumpValue(c->insertionPoint, w);
        w.Key("columns");
        // Column data can exist without column details, so this is tested separately. The output
        // is then an object whose "columns" is null, which differs from a null "column_data".
        if (const auto* k = c->columns.get()) {
            w.BeginObject();
            // Cast to a signed type, unlike the count after it, so a negative kind would keep its
            // sign.
            w.Key("kind").Value(int64_t(k->kind));
            w.Key("count").Value(uint64_t(k->count));
            w.Key("width").Value(k->width);
            w.Key("gutter").Value(k->gutter);
            w.Key("auto_height").Value(k->autoHeight);
            w.Key("flow_reversed").Value(k->flowReversed);
            w.Key("heights");
            DumpDoubles(k->heights, w);
            w.EndObject();
        } else {
            w.Null();
        }
        w.EndObject();
    } else {
        w.Null();
    }
    w.Key("flag_bit").Value(o.flagBit);
    w.Key("reference_width").Value(o.referenceWidth);
    w.Key("text_height").Value(o.textHeight);
    w.Key("extents_height").Value(o.extentsHeight);
    w.Key("extents_width").Value(o.extentsWidth);
    w.Key("line_spacing_factor").Value(o.lineSpacingFactor);
    w.Key("line_spacing_style").Value(unsigned(o.lineSpacingStyle));
    w.Key("attachment").Value(unsigned(o.attachment));
    w.Key("drawing_direction").Value(unsigned(o.drawingDirection));
}

} // namespace

void DumpFields(const DWGSchema_Text& o, JsonWriter& w)
{
    DumpTextFields(o, w);
}

// This overload must exist beside the one for Text. An attribute can be passed as a Text, so
// without it the call would still compile but drop the tag, the flags and the embedded MText.
void DumpFields(const DWGSchema_AttRib& o, JsonWriter& w)
{
    DumpAttributeFields(o, w);
}

// Adds the prompt after the attribute keys. As with AttRib, the separate overload is what keeps
// this last key from being lost.
void DumpFields(const DWGSchema_AttDef& o, JsonWriter& w)
{
    DumpAttributeFields(o, w);
    w.Key("prompt");
    DumpValue(o.prompt, w);
}


void DumpFields(const DWGSchema_MText& o, JsonWriter& w)
{
    DumpMTextFields(o, w);
}

void DumpFields(const DWGSchema_Leader& o, JsonWriter& w)
{
    // Signed, so a negative annotation type is shown as such, while the path type after it is
    // written as unsigned.
    w.Key("annotation_type").Value(int64_t(o.annotationType));
    w.Key("path_type").Value(unsigned(o.pathType));
    w.Key("hook_line_on_x_direction").Value(o.hookLineOnXDirection);
    w.Key("arrowhead_on").Value(o.arrowheadOn);
    w.Key("points");
    DumpPoints(o.points, w);
    w.Key("origin");
    DumpValue(o.origin, w);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
    w.Key("x_direction");
    DumpValue(o.xDirection, w);
    w.Key("block_offset");
    DumpValue(o.blockOffset, w);
    w.Key("end_point_projection");
    DumpValue(o.endPointProjection, w);
    // The box size is optional, so a leader without one shows null for both keys and not zero.
    DumpOptional("box_height", o.boxHeight, w);
    DumpOptional("box_width", o.boxWidth, w);
}

// Writes the roots first, each with its lines and points, then the content and the settings. Some
// names, such as "landing_distance" and "attachment_direction", occur both in a root and here.
// They are separate members, and the nesting tells them apart.
void DumpFields(const DWGSchema_MLeader& o, JsonWriter& w)
{
    w.Key("leader_roots").BeginArray();
    for (const auto& r : o.leaderRoots) {
        DumpRoot(r, w);
    }
    w.EndArray();
    w.Key("overall_scale").Value(o.overallScale);
    w.Key("content_base_point");
    DumpValue(o.contentBasePoint, w);
    w.Key("text_height").Value(o.textHeight);
    w.Key("context_arrowhead_size").Value(o.contextArrowheadSize);
    w.Key("landing_gap").Value(o.landingGap);
    w.Key("text_left_attachment").Value(unsigned(o.textLeftAttachment));
    w.Key("text_right_attachment").Value(unsigned(o.textRightAttachment));
    w.Key("text_alignment").Value(unsigned(o.textAlignment));
    w.Key("attachment_type").Value(unsigned(o.attachmentType));
    // The flag does not decide what follows: both the text content and the block content are
    // written whatever it says. Read it together with them to know whether the text values mean
    // anything.
    w.Key("has_text_content").Value(o.hasTextContent);
    w.Key("text_content");
    DumpTextContent(o.textContent, w);
    w.Key("block_content");
    DumpBlockContent(o.blockContent, w);
    w.Key("base_point");
    DumpValue(o.basePoint, w);
    w.Key("base_direction");
    DumpValue(o.baseDirection, w);
    w.Key("base_vertical");
    DumpValue(o.baseVertical, w);
    w.Key("normal_reversed").Value(o.normalReversed);
    w.Key("text_top_attachment").Value(unsigned(o.textTopAttachment));
    w.Key("text_bottom_attachment").Value(unsigned(o.textBottomAttachment));
    w.Key("leader_line_type").Value(uint64_t(o.leaderLineType));
    w.Key("leader_line_colour");
    DumpValue(o.leaderLineColor, w);
    w.Key("leader_line_weight").Value(uint64_t(o.leaderLineWeight));
    w.Key("landing_enabled").Value(o.landingEnabled);
    w.Key("dog_leg_enabled").Value(o.dogLegEnabled);
    w.Key("landing_distance").Value(o.landingDistance);
    w.Key("arrowhead");
    // Only a short reference is written, or null when there is no arrowhead, so the fields of the
    // other object are not repeated here.
    DumpReference(o.arrowhead, w);
    w.Key("arrowhead_size").Value(o.arrowheadSize);
    w.Key("content_type").Value(uint64_t(o.contentType));
    w.Key("text_colour");
    DumpValue(o.textColor, w);
    w.Key("text_frame_enabled").Value(o.textFrameEnabled);
    w.Key("block_colour");
    DumpValue(o.blockColor, w);
    w.Key("block_scale");
    DumpValue(o.blockScale, w);
    w.Key("block_rotation").Value(o.blockRotation);
    w.Key("block_connection_type").Value(unsigned(o.blockConnectionType));
    w.Key("annotative").Value(o.annotative);
    w.Key("arrowhead_entries").BeginArray();
    // An entry is written even when its arrowhead is null, for example as
    // {"is_default":true,"arrowhead":null}, so positions in the array match those in the vector.
    for (const auto& e : o.arrowheadEntries) {
        w.BeginObject();
        w.Key("is_default").Value(e.isDefault);
        w.Key("arrowhead");
        DumpReference(e.arrowhead, w);
        w.EndObject();
    }
    w.EndArray();
    w.Key("block_labels").BeginArray();
    for (const auto& l : o.blockLabels) {
        w.BeginObject();
        w.Key("label_text");
        DumpValue(l.labelText, w);
        w.Key("width").Value(l.width);
        w.EndObject();
    }
    w.EndArray();
    w.Key("text_direction_negative").Value(o.textDirectionNegative);
    w.Key("justification").Value(unsigned(o.justification));
    w.Key("scale_factor").Value(o.scaleFactor);
    w.Key("attachment_direction").Value(unsigned(o.attachmentDirection));
    w.Key("top_attachment").Value(unsigned(o.topAttachment));
    w.Key("bottom_attachment").Value(unsigned(o.bottomAttachment));
    w.Key("text_extended").Value(o.textExtended);
}

} // namespace dwginfo
