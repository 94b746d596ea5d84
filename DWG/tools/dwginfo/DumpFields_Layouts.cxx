// Fields of layouts, viewports, complex entities and OLE frames.
#include "DumpFields.hxx"

#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_ComplexEntity.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Ole2Frame.hxx"
#include "DWGSchema_Viewport.hxx"

namespace dwginfo {

namespace {

// Always writes the key, with null for an empty optional. The held value is passed on without a
// cast, so a field that needs converting first cannot use this helper.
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

// Writes a group as a complete object and leaves the key to the caller, so "first" and "second"
// have the same layout. All three arrays are present even when they are empty.
void DumpGroup(const DWGSchema_ComplexEntity::Group& g, JsonWriter& w)
{
    w.BeginObject();
    w.Key("object_segments").BeginArray();
    // Segments that point to an object and segments that carry a plain value are held in separate
    // lists. Their order relative to each other is therefore not visible in the output.
    for (const auto& s : g.objectSegments) {
        w.BeginObject();
        w.Key("object");
        DumpReference(s.object, w);
        w.Key("start");
        DumpValue(s.start, w);
        w.Key("end");
        DumpValue(s.end, w);
        w.EndObject();
    }
    w.EndArray();
    w.Key("valued_segments").BeginArray();
    for (const auto& s : g.valuedSegments) {
        w.BeginObject();
        w.Key("value").Value(s.value);
        w.Key("start");
        DumpValue(s.start, w);
        w.Key("end");
        DumpValue(s.end, w);
        w.EndObject();
    }
    w.EndArray();
    w.Key("arcs").BeginArray();
    // No end point is written for an arc. A reader has to derive it by turning the start point
    // about the normal through the sweep angle.
    for (const auto& a : g.arcs) {
        w.BeginObject();
        w.Key("radius").Value(a.radius);
        w.Key("sweep_angle").Value(a.sweepAngle);
        w.Key("centre");
        DumpValue(a.centre, w);
        w.Key("normal");
        DumpValue(a.normal, w);
        w.Key("start");
        DumpValue(a.start, w);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

} // namespace

void DumpFields(const DWGSchema_Layout& o, JsonWriter& w)
{
    w.Key("paper_space_block");
    DumpReference(o.paperSpaceBlock, w);
    w.Key("last_active_viewport");
    DumpReference(o.lastActiveViewport, w);
    w.Key("tab_order").Value(int64_t(o.tabOrder));
    w.Key("paper_width").Value(o.paperWidth);
    w.Key("paper_height").Value(o.paperHeight);
    w.Key("plot_rotation").Value(unsigned(o.plotRotation));
    // The two unit values and the scale factor are all stored fields. The factor is not computed
    // here from the other two, so a mismatch between them would show.
    w.Key("real_world_units").Value(o.realWorldUnits);
    w.Key("drawing_units").Value(o.drawingUnits);
    w.Key("scale_factor").Value(o.scaleFactor);
    // The four margins are gathered from separate fields into one nested object, which must be
    // closed before the next layout key is written.
    w.Key("margins").BeginObject();
    w.Key("top").Value(o.topMargin);
    w.Key("bottom").Value(o.bottomMargin);
    w.Key("left").Value(o.leftMargin);
    w.Key("right").Value(o.rightMargin);
    w.EndObject();
    w.Key("paper_size_name");
    DumpValue(o.paperSizeName, w);
    w.Key("page_setup_name");
    DumpValue(o.pageSetupName, w);
    w.Key("style_sheet");
    DumpValue(o.styleSheet, w);
    w.Key("printer_name");
    DumpValue(o.printerName, w);
    w.Key("viewports").BeginArray();
    // Viewports are listed through DumpReference in stored order. Their own fields come from the
    // viewport overload below.
    for (const DWGSchema_Viewport* viewport : o.viewports) {
        DumpReference(viewport, w);
    }
    w.EndArray();
}

void DumpFields(const DWGSchema_Viewport& o, JsonWriter& w)
{
    w.Key("centre");
    DumpValue(o.centre, w);
    w.Key("view_target");
    DumpValue(o.viewTarget, w);
    w.Key("view_direction");
    DumpValue(o.viewDirection, w);
    w.Key("view_centre");
    DumpValue(o.viewCentre, w);
    w.Key("snap_base");
    DumpValue(o.snapBase, w);
    w.Key("snap_spacing");
    DumpValue(o.snapSpacing, w);
    w.Key("grid_spacing");
    DumpValue(o.gridSpacing, w);
    w.Key("ucs_origin");
    DumpValue(o.ucsOrigin, w);
    w.Key("ucs_x_axis");
    DumpValue(o.ucsXAxis, w);
    w.Key("ucs_y_axis");
    DumpValue(o.ucsYAxis, w);
    w.Key("style_sheet");
    DumpValue(o.styleSheet, w);
    w.Key("clip_boundary");
    DumpReference(o.clipBoundary, w);
    w.Key("width").Value(o.width);
    w.Key("height").Value(o.height);
    w.Key("twist_angle").Value(o.twistAngle);
    w.Key("view_height").Value(o.viewHeight);
    w.Key("lens_length").Value(o.lensLength);
    w.Key("front_clip_z").Value(o.frontClipZ);
    w.Key("back_clip_z").Value(o.backClipZ);
    w.Key("snap_angle").Value(o.snapAngle);
    w.Key("ucs_elevation").Value(o.ucsElevation);
    // The status bits are written as one number and are not split into named flags. A reader has
    // to mask the bits out.
    w.Key("status_flags").Value(uint64_t(o.statusFlags));
    w.Key("circle_zoom").Value(unsigned(o.circleZoom));
    w.Key("grid_major").Value(unsigned(o.gridMajor));
    w.Key("ucs_ortho_view_type").Value(unsigned(o.ucsOrthoViewType));
    w.Key("shade_plot_mode").Value(unsigned(o.shadePlotMode));
    w.Key("render_mode").Value(unsigned(o.renderMode));
    w.Key("ucs_at_origin").Value(o.ucsAtOrigin);
    w.Key("ucs_per_viewport").Value(o.ucsPerViewport);
    DumpOptional("brightness", o.brightness, w);
    DumpOptional("contrast", o.contrast, w);
    w.Key("default_lighting_type");
    // Handled by hand because the value needs a cast to unsigned, which DumpOptional does not do.
    // The cast dereferences the optional, so it may only run once a value is known to be held.
    if (o.defaultLightingType) {
        w.Value(unsigned(*o.defaultLightingType));
    } else {
        w.Null();
    }
    DumpOptional("use_default_lights", o.useDefaultLights, w);
}

// Both groups are always written, so an entity with nothing in a group shows an object of empty
// arrays under that key.
void DumpFields(const DWGSchema_ComplexEntity& o, JsonWriter& w)
{
    w.Key("first");
    DumpGroup(o.first, w);
    w.Key("second");
    DumpGroup(o.second, w);
}

// Adds no keys. The overload still has to exist so that a call for this type resolves, and its
// parameters are unnamed because neither is used.
void DumpFields(const DWGSchema_Ole2Frame&, JsonWriter&)
{
}

} // namespace dwginfo
