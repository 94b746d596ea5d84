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

// -- Layouts, viewports, complex entities and OLE frames --

// -- Texts, MTexts and leaders --

// -- Dimensions and hatches --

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

    // -- Layouts, viewports, complex entities and OLE frames --

    // -- Texts, MTexts and leaders --

    // -- Dimensions and hatches --

    // -- Modeler geometry --
    add(37, new DWGRM_RegionDriver());
    add(38, new DWGRM_3DSolidDriver());

    // -- Proxy entities --
}

const DWGRM_DriverRegistry& DWGRM_DriverRegistry::Instance()
{
    static const DWGRM_DriverRegistry theRegistry;
    return theRegistry;
}

const DWGRM_BaseDriver* DWGRM_DriverRegistry::Find(uint16_t type) const
{
    const auto it = myDrivers.find(type);
    return it == myDrivers.end() ? nullptr : it->second.get();
}

std::vector<uint16_t> DWGRM_DriverRegistry::Types() const
{
    std::vector<uint16_t> types;
    for (const auto& entry : myDrivers) {
        types.push_back(entry.first);
    }
    std::sort(types.begin(), types.end());
    return types;
}

DWGRM_CustomClassDriverRegistry::DWGRM_CustomClassDriverRegistry()
{
    auto add = [this](const char* className, DWGRM_BaseDriver* driver) { myDrivers.emplace(className, driver); };

    // -- Blocks and tables --
    add("AcDbMaterial", new DWGRM_MaterialDriver());
    add("AcDbViewRepBlockReference", new DWGRM_BlockReferenceDriver());

    // -- Curves, polylines and meshes --

    // -- Layouts, viewports, complex entities and OLE frames --

    // -- Texts, MTexts and leaders --

    // -- Dimensions and hatches --

    // -- Modeler geometry --
    add("AcDbSurface", new DWGRM_SurfaceDriver());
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
    const auto it = myDrivers.find(className);
    return it == myDrivers.end() ? nullptr : it->second.get();
}

std::vector<std::string> DWGRM_CustomClassDriverRegistry::ClassNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : myDrivers) {
        names.push_back(entry.first);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace morva::internal
