/*
 * Maps DWG objects to the drivers that handle them, through two tables built alike: one keyed by
 * fixed type number, the other by class name. Each constructor fills its table during the first
 * call of its Instance, and nothing changes the table afterwards, so later calls only read. Find
 * lends out a pointer that the registry keeps owning, or null for a key that was not added. The
 * tables are independent: a kind listed in both, such as the layout, has a separate driver object
 * in each.
 */
#include "DWGRM_DriverRegistry.hxx"

#include <algorithm>

// -- Blocks and tables --
#include "DWGRM_BlockHeaderDriver.hxx"
#include "DWGRM_BlockReferenceDriver.hxx"
#include "DWGRM_DictionaryDriver.hxx"
#include "DWGRM_InsertDriver.hxx"
#include "DWGRM_LTypeDriver.hxx"
#include "DWGRM_LayerDriver.hxx"
#include "DWGRM_MInsertBlockDriver.hxx"
#include "DWGRM_MLineStyleDriver.hxx"
#include "DWGRM_MaterialDriver.hxx"

// -- Curves, polylines and meshes --
#include "DWGRM_3DFaceDriver.hxx"
#include "DWGRM_ArcDriver.hxx"
#include "DWGRM_CircleDriver.hxx"
#include "DWGRM_EllipseDriver.hxx"
#include "DWGRM_LWPolylineDriver.hxx"
#include "DWGRM_LineDriver.hxx"
#include "DWGRM_Polyline2DDriver.hxx"
#include "DWGRM_PolylineMeshDriver.hxx"
#include "DWGRM_PolylinePFaceDriver.hxx"
#include "DWGRM_SolidDriver.hxx"
#include "DWGRM_SortentsTableDriver.hxx"
#include "DWGRM_SplineDriver.hxx"
#include "DWGRM_SubDMeshDriver.hxx"
#include "DWGRM_Vertex2DDriver.hxx"
#include "DWGRM_VertexPFaceDriver.hxx"
#include "DWGRM_VertexPFaceFaceDriver.hxx"
#include "DWGRM_VertexPolylineMeshDriver.hxx"

// -- Layouts, viewports, complex entities and OLE frames --
#include "DWGRM_ComplexEntityDriver.hxx"
#include "DWGRM_LayoutDriver.hxx"
#include "DWGRM_Ole2FrameDriver.hxx"
#include "DWGRM_ViewportDriver.hxx"

// -- Texts, MTexts and leaders --
#include "DWGRM_AttDefDriver.hxx"
#include "DWGRM_AttRibDriver.hxx"
#include "DWGRM_LeaderDriver.hxx"
#include "DWGRM_MLeaderDriver.hxx"
#include "DWGRM_MTextDriver.hxx"
#include "DWGRM_TextDriver.hxx"

// -- Dimensions and hatches --
#include "DWGRM_ArcDimensionDriver.hxx"
#include "DWGRM_DimensionAlignedDriver.hxx"
#include "DWGRM_DimensionAngular2LineDriver.hxx"
#include "DWGRM_DimensionDiameterDriver.hxx"
#include "DWGRM_DimensionLinearDriver.hxx"
#include "DWGRM_DimensionRadiusDriver.hxx"
#include "DWGRM_HatchDriver.hxx"

// -- Modeler geometry --
#include "DWGRM_3DSolidDriver.hxx"
#include "DWGRM_ExtrudedSurfaceDriver.hxx"
#include "DWGRM_LoftedSurfaceDriver.hxx"
#include "DWGRM_PlaneSurfaceDriver.hxx"
#include "DWGRM_RegionDriver.hxx"
#include "DWGRM_RevolvedSurfaceDriver.hxx"
#include "DWGRM_SurfaceDriver.hxx"

// -- Proxy entities --

namespace morva::internal {

DWGRM_DriverRegistry::DWGRM_DriverRegistry()
{
    // The map entry's unique_ptr takes ownership of the raw pointer. emplace does not overwrite,
    // so if a number were added twice the first driver would stay and nothing would report it;
    // each number must therefore appear once in the list below.
    auto add = [this](uint16_t type, DWGRM_BaseDriver* driver) { myDrivers.emplace(type, driver); };

    // -- Blocks and tables --
    add(7, new DWGRM_InsertDriver());
    add(8, new DWGRM_MInsertBlockDriver());
    add(42, new DWGRM_DictionaryDriver());
    add(49, new DWGRM_BlockHeaderDriver());
    add(51, new DWGRM_LayerDriver());
    add(57, new DWGRM_LTypeDriver());
    add(73, new DWGRM_MLineStyleDriver());

    // -- Curves, polylines and meshes --
    add(10, new DWGRM_Vertex2DDriver());
    // The numbers may have gaps: 11 is not added, for example, so Find(11) answers null and a
    // caller has to allow for that.
    add(12, new DWGRM_VertexPolylineMeshDriver());
    add(13, new DWGRM_VertexPFaceDriver());
    add(14, new DWGRM_VertexPFaceFaceDriver());
    add(15, new DWGRM_Polyline2DDriver());
    add(17, new DWGRM_ArcDriver());
    add(18, new DWGRM_CircleDriver());
    add(19, new DWGRM_LineDriver());
    add(28, new DWGRM_3DFaceDriver());
    add(29, new DWGRM_PolylinePFaceDriver());
    add(30, new DWGRM_PolylineMeshDriver());
    add(31, new DWGRM_SolidDriver());
    add(35, new DWGRM_EllipseDriver());
    add(36, new DWGRM_SplineDriver());
    add(77, new DWGRM_LWPolylineDriver());

    // -- Layouts, viewports, complex entities and OLE frames --
    add(34, new DWGRM_ViewportDriver());
    add(82, new DWGRM_LayoutDriver());
    // OLE frames are stored under their fixed type, never as a custom class.
    add(74, new DWGRM_Ole2FrameDriver());

    // -- Texts, MTexts and leaders --
    add(1, new DWGRM_TextDriver());
    add(2, new DWGRM_AttRibDriver());
    add(3, new DWGRM_AttDefDriver());
    add(44, new DWGRM_MTextDriver());
    add(45, new DWGRM_LeaderDriver());

    // -- Dimensions and hatches --
    add(21, new DWGRM_DimensionLinearDriver());
    add(22, new DWGRM_DimensionAlignedDriver());
    add(24, new DWGRM_DimensionAngular2LineDriver());
    add(25, new DWGRM_DimensionRadiusDriver());
    add(26, new DWGRM_DimensionDiameterDriver());
    add(78, new DWGRM_HatchDriver());

    // -- Modeler geometry --
    add(37, new DWGRM_RegionDriver());
    // Regions and solids are the modeler kinds reached by number; the surface kinds are reached by
    // class name through the other registry.
    add(38, new DWGRM_3DSolidDriver());

    // -- Proxy entities --
}

const DWGRM_DriverRegistry& DWGRM_DriverRegistry::Instance()
{
    // A function-local static is built the first time control gets here, and the language makes
    // concurrent first calls wait for that one construction. It lives until program exit, so
    // pointers from Find stay valid up to then.
    static const DWGRM_DriverRegistry theRegistry;
    return theRegistry;
}

const DWGRM_BaseDriver* DWGRM_DriverRegistry::Find(uint16_t type) const
{
    const auto it = myDrivers.find(type);
    // The end check must come first, since an end iterator has no entry to dereference. get()
    // lends the pointer without giving up ownership, so callers must not delete it.
    return it == myDrivers.end() ? nullptr : it->second.get();
}

std::vector<uint16_t> DWGRM_DriverRegistry::Types() const
{
    std::vector<uint16_t> types;
    for (const auto& entry : myDrivers) {
        types.push_back(entry.first);
    }
    // The hash map iterates in no defined order; sorting gives the same ascending list on every
    // platform, starting 1, 2, 3, 7.
    std::sort(types.begin(), types.end());
    return types;
}

DWGRM_CustomClassDriverRegistry::DWGRM_CustomClassDriverRegistry()
{
    // The map's key is a std::string built from the literal, so look-ups compare characters and
    // not pointer values. As in the numeric table, a repeated name would leave the first driver in
    // place.
    auto add = [this](const char* className, DWGRM_BaseDriver* driver) { myDrivers.emplace(className, driver); };

    // -- Blocks and tables --
    add("AcDbMaterial", new DWGRM_MaterialDriver());
    add("AcDbViewRepBlockReference", new DWGRM_BlockReferenceDriver());

    // -- Curves, polylines and meshes --
    add("AcDbSortentsTable", new DWGRM_SortentsTableDriver());
    add("AcDbSubDMesh", new DWGRM_SubDMeshDriver());
    // This instance is distinct from the one added under type 15, so the same driver class serves
    // both ways of naming the object.
    add("AcDb2dPolyline", new DWGRM_Polyline2DDriver());

    // -- Layouts, viewports, complex entities and OLE frames --
    // No drawing at hand carries a class record of this kind; the key matches
    // none of the classes they use, so no other class's objects are misread.
    add("AcDbComplexEntity", new DWGRM_ComplexEntityDriver());
    add("AcDbLayout", new DWGRM_LayoutDriver());
    add("AcDbOle2Frame", new DWGRM_Ole2FrameDriver());

    // -- Texts, MTexts and leaders --
    add("AcDbMLeader", new DWGRM_MLeaderDriver());

    // -- Dimensions and hatches --
    add("AcDbArcDimension", new DWGRM_ArcDimensionDriver());
    add("AcDbHatch", new DWGRM_HatchDriver());

    // -- Modeler geometry --
    add("AcDbSurface", new DWGRM_SurfaceDriver());
    // Derived surfaces need entries of their own, because a look-up knows nothing of inheritance:
    // the AcDbSurface entry would not answer for AcDbExtrudedSurface.
    add("AcDbExtrudedSurface", new DWGRM_ExtrudedSurfaceDriver());
    add("AcDbLoftedSurface", new DWGRM_LoftedSurfaceDriver());
    add("AcDbPlaneSurface", new DWGRM_PlaneSurfaceDriver());
    add("AcDbRevolvedSurface", new DWGRM_RevolvedSurfaceDriver());

    // -- Proxy entities --
}

const DWGRM_CustomClassDriverRegistry& DWGRM_CustomClassDriverRegistry::Instance()
{
    static const DWGRM_CustomClassDriverRegistry theRegistry;
    return theRegistry;
}

const DWGRM_BaseDriver* DWGRM_CustomClassDriverRegistry::Find(const std::string& className) const
{
    // The whole name must match, case included: "acdbhatch" does not find AcDbHatch.
    const auto it = myDrivers.find(className);
    return it == myDrivers.end() ? nullptr : it->second.get();
}

std::vector<std::string> DWGRM_CustomClassDriverRegistry::ClassNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : myDrivers) {
        names.push_back(entry.first);
    }
    // Strings sort by character code, so digits come before letters and AcDb2dPolyline precedes
    // AcDbArcDimension.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace morva::internal
