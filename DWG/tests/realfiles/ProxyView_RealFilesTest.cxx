// Proxy graphics and viewport projection over the real drawings: every proxy
// entity of every supported file draws without an exception, the AEC objects
// draw their outlines and labels, and the master samples' paper-space
// viewports put views of model space on their sheets.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

#include <BndLib_Add2dCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <ModelData_DrawingPointSet.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_Drawing.hxx>
#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingText.hxx>

#include "DWGModelG_BuildDrawing.hxx"
#include "DWGModelG_DrawingConverterState.hxx"
#include "DWGModelG_LayoutContext.hxx"
#include "DWGModelG_ProxyEntityConverter.hxx"
#include "DWGModelG_ViewportProjector.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_ProxyEntity.hxx"
#include "DWGSchema_Viewport.hxx"
#include "DrawingViewAccumulator.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

std::string Str(const DWGBase_String& s)
{
    return std::string(s.begin(), s.end());
}

//! What the proxies of one file drew, each on its own accumulator.
struct ProxyDrawing
{
    std::size_t proxies = 0;
    std::size_t drawn = 0;
    std::size_t elements = 0;
    std::map<std::string, std::size_t> elementsByClass;
    std::vector<std::string> texts;
};

ProxyDrawing DrawProxies(const DWGBase_Model& model)
{
    ProxyDrawing result;
    DWGModelG_DrawingConverterState state(model.measurement, 1.0);
    for (const auto& object : model.objects) {
        if (const auto* layer = dynamic_cast<const DWGSchema_Layer*>(object.get())) {
            state.layerMap.emplace(layer, ModelData_DrawingLayer(Base_UTF16String(Str(layer->name))));
        }
    }
    const DWGModelG_LayoutContext context(state, ModelData_DrawingSheet());
    for (const auto& object : model.objects) {
        const auto* proxy = dynamic_cast<const DWGSchema_ProxyEntity*>(object.get());
        if (!proxy) {
            continue;
        }
        ++result.proxies;
        DrawingViewAccumulator accumulator;
        DWGModelG_InsertStack inserts;
        const Transform2d identity;
        DWGModelG_ProxyEntityConverter converter(&accumulator, &context, &inserts, &identity);
        converter.Convert(*proxy);
        EXPECT_TRUE(inserts.IsEmpty());
        const ModelData_DrawingView view = accumulator.BuildView();
        result.drawn += view.NumberOfElements() > 0 ? 1 : 0;
        result.elements += view.NumberOfElements();
        result.elementsByClass[Str(proxy->className)] += view.NumberOfElements();
        for (const ModelData_DrawingElement& element : view.Elements()) {
            if (element.TypeId() == ModelData_DrawingText::GetTypeId()) {
                result.texts.push_back(ModelData_DrawingText(element).Text().ToUTF8().Std());
            }
        }
    }
    return result;
}

ModelData_Drawing BuildDrawing(const DWGBase_Model& model)
{
    ModelData_AppearanceRepository repository;
    DWGModelG_DrawingBuildParameters parameters;
    parameters.repository = &repository;
    parameters.lengthScale = 1.0;
    ModelData_Drawing drawing;
    DWGModelG_BuildDrawing(parameters, drawing, model);
    return drawing;
}

//! The views of a sheet made by the viewport projection: those whose last
//! curve set is the viewport outline under no appearance.
std::size_t CountOutlinedViews(const ModelData_DrawingSheet& sheet)
{
    std::size_t count = 0;
    for (const ModelData_DrawingView& view : sheet.Views()) {
        for (const ModelData_DrawingElement& element : view.Elements()) {
            if (element.TypeId() == ModelData_DrawingCurveSet::GetTypeId() && view.ElementAppearance(element).IsNull()
                && ModelData_DrawingCurveSet(element).NumberOfCurves() == 4) {
                ++count;
                break;
            }
        }
    }
    return count;
}

Bnd_Box2d BoxOf(const ModelData_DrawingCurveSet& set)
{
    Bnd_Box2d box;
    for (const ModelData_Curve2d& curve : set.Curves()) {
        BndLib_Add2dCurve::Add(Geom2dAdaptor_Curve(curve.Data()), 0.0, box);
    }
    return box;
}

//! Checks that what a projected view holds lies on its viewport: points
//! within the outline, curves within the outline widened by the tenth that
//! an inside curve may run past it. Returns the number of curves.
std::size_t CheckViewOnItsOutline(const ModelData_DrawingView& view)
{
    Bnd_Box2d outline;
    for (const ModelData_DrawingElement& element : view.Elements()) {
        if (element.TypeId() == ModelData_DrawingCurveSet::GetTypeId() && view.ElementAppearance(element).IsNull()) {
            outline = BoxOf(ModelData_DrawingCurveSet(element));
        }
    }
    EXPECT_FALSE(outline.IsVoid());
    if (outline.IsVoid()) {
        return 0;
    }
    double xmin, ymin, xmax, ymax;
    outline.Get(xmin, ymin, xmax, ymax);
    Bnd_Box2d widened;
    const double dx = 0.12 * (xmax - xmin);
    const double dy = 0.12 * (ymax - ymin);
    widened.Update(xmin - dx, ymin - dy, xmax + dx, ymax + dy);
    outline.SetGap(1e-9);
    std::size_t curves = 0;
    for (const ModelData_DrawingElement& element : view.Elements()) {
        if (element.TypeId() == ModelData_DrawingCurveSet::GetTypeId()) {
            const ModelData_DrawingCurveSet set(element);
            curves += set.NumberOfCurves();
            double a, b, c, d;
            BoxOf(set).Get(a, b, c, d);
            EXPECT_FALSE(widened.IsOut(gp_Pnt2d(a, b)) || widened.IsOut(gp_Pnt2d(c, d)))
                << a << " " << b << " " << c << " " << d;
        } else if (element.TypeId() == ModelData_DrawingPointSet::GetTypeId()) {
            for (const ModelData_Point2d& point : ModelData_DrawingPointSet(element).Points()) {
                EXPECT_FALSE(outline.IsOut(gp_Pnt2d(point.XY()))) << point.X() << " " << point.Y();
            }
        }
    }
    return curves;
}

} // namespace

// Every proxy entity of every supported drawing converts without an
// exception, and the whole drawing of each file builds with its viewports
// projected.
TEST(ProxyView_RealFiles, EveryProxyAndEveryDrawingConverts)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture quiet;
    std::size_t files = 0, proxies = 0, drawnProxies = 0, viewportViews = 0;
    for (const dwgtest::CorpusFile& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        std::shared_ptr<DWGBase_Model> model;
        try {
            model = dwgtest::ParseFile(file.path);
        } catch (const std::exception&) {
            // Deliberately damaged files may not parse at all; the parse has
            // its own tests.
            continue;
        }
        if (!model) {
            continue;
        }
        ++files;
        ProxyDrawing drawn;
        EXPECT_NO_THROW(drawn = DrawProxies(*model));
        proxies += drawn.proxies;
        drawnProxies += drawn.drawn;
        ModelData_Drawing drawing(nullptr);
        EXPECT_NO_THROW(drawing = BuildDrawing(*model));
        if (drawing.IsNull()) {
            continue;
        }
        for (const ModelData_DrawingSheet& sheet : drawing.Sheets()) {
            viewportViews += CountOutlinedViews(sheet);
        }
    }
    std::cout << files << " drawings: " << proxies << " proxy entities, " << drawnProxies << " of them drawn; "
              << viewportViews << " viewport views\n";
    EXPECT_GT(files, 50u);
    EXPECT_GT(proxies, 0u);
    EXPECT_GT(drawnProxies, 0u);
    EXPECT_GT(viewportViews, 0u);
}

// The AEC drawing: its wall, door and two windows draw their graphics, and
// each labels itself with its class name.
TEST(ProxyView_RealFiles, AecObjectsDrawTheirGraphicsAndLabels)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture quiet;
    const auto model = dwgtest::ParseFile("acadsharp/samples/aec_objects/AecObjects.dwg");
    ASSERT_TRUE(model);
    ProxyDrawing drawn = DrawProxies(*model);
    for (const auto& [name, count] : drawn.elementsByClass) {
        std::cout << name << ": " << count << " elements\n";
    }
    for (const std::string& text : drawn.texts) {
        std::cout << "  text \"" << text << "\"\n";
    }
    EXPECT_EQ(drawn.proxies, 4u);
    EXPECT_EQ(drawn.drawn, 4u);
    for (const char* name : {"AecDbWall", "AecDbDoor", "AecDbWindow"}) {
        EXPECT_GT(drawn.elementsByClass[name], 0u) << name;
        bool labelled = false;
        for (const std::string& text : drawn.texts) {
            labelled = labelled || text.rfind(std::string(name) + " (", 0) == 0;
        }
        EXPECT_TRUE(labelled) << name;
    }
    for (const std::string& text : drawn.texts) {
        EXPECT_EQ(text.find('\0'), std::string::npos) << text;
    }
}

// The master sample in every version: its paper-space layouts show model
// space through their viewports, one outlined view per productive viewport
// on the layout's sheet.
TEST(ProxyView_RealFiles, MasterSampleViewportsShowModelSpace)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture quiet;
    for (const char* version : {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"}) {
        const std::string path = std::string("acadsharp/samples/sample_") + version + ".dwg";
        SCOPED_TRACE(path);
        const auto model = dwgtest::ParseFile(path);
        ASSERT_TRUE(model);
        std::size_t viewports = 0;
        for (const auto& object : model->objects) {
            viewports += dynamic_cast<const DWGSchema_Viewport*>(object.get()) ? 1 : 0;
        }
        const ModelData_Drawing drawing = BuildDrawing(*model);
        std::size_t views = 0;
        std::size_t modelSheets = 0;
        std::cout << version << ": " << viewports << " viewports;";
        for (const ModelData_DrawingSheet& sheet : drawing.Sheets()) {
            const std::size_t outlined = CountOutlinedViews(sheet);
            std::cout << " " << sheet.Name().ToUTF8().Std() << " " << sheet.NumberOfViews() << "/" << outlined;
            if (sheet.Name() == Base_UTF16String("Model")) {
                ++modelSheets;
                EXPECT_EQ(outlined, 0u);
                continue;
            }
            for (const ModelData_DrawingView& view : sheet.Views()) {
                std::cout << " (" << view.NumberOfElements() << " elements, " << CheckViewOnItsOutline(view)
                          << " curves)";
            }
            views += outlined;
        }
        std::cout << "\n";
        EXPECT_EQ(modelSheets, 1u);
        EXPECT_GT(views, 0u);
        EXPECT_LE(views, viewports);
    }
}
