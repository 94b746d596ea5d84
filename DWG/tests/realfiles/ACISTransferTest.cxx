// The ACIS bodies of the real drawings as B-rep: every solid, region and
// surface transfers into valid shapes with the faces, edges and vertices its
// records state, and the volumes and areas of a few are what their geometry
// gives when computed another way (from vertex coordinates, radii, lengths).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <ACIS_Reader_Private.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include "ACISBase_BodyDecoder.hxx"
#include "ACISTestShapes.hxx"
#include "DWGBase_ClassName.hxx"
#include "DWGSchema_ModelerGeometry.hxx"
#include "DWGSchema_Region.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;
using acistest::Area;
using acistest::Count;
using acistest::Volume;

namespace {

std::vector<TopoDS_Shape> Shapes(const Base_Handle<ACISBase_ParsedData>& data, bool& transferred)
{
    ACIS_Reader_Private reader;
    reader.SetParsedData(data);
    ModelData_Model model;
    transferred = reader.Transfer(model);
    return acistest::ShapesOf(model);
}

//! Edges that are no seam of a face: those the data states as edges of two
//! faces (or of one at an apex), whatever seams the healing added.
int EdgesBesideSeams(const TopoDS_Shape& shape)
{
    TopTools_IndexedDataMapOfShapeListOfShape faces;
    TopExp::MapShapesAndUniqueAncestors(shape, TopAbs_EDGE, TopAbs_FACE, faces);
    int count = 0;
    for (int i = 1; i <= faces.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(faces.FindKey(i));
        bool seam = false;
        for (const TopoDS_Shape& face : faces(i)) {
            seam = seam || ShapeAnalysis_Edge().IsSeam(edge, TopoDS::Face(face));
        }
        count += seam ? 0 : 1;
    }
    return count;
}

//! The data's edges less those that bound one face twice (its seams).
int StatedEdgesBesideSeams(const ACISBase_BodyData& body)
{
    std::map<int, std::vector<int>> facesOfEdge;
    for (std::size_t f = 0; f < body.faces.size(); ++f) {
        for (int loop : body.faces[f].loops) {
            for (int coedge : body.loops[static_cast<std::size_t>(loop)].coedges) {
                facesOfEdge[body.coedges[static_cast<std::size_t>(coedge)].edge].push_back(static_cast<int>(f));
            }
        }
    }
    int count = 0;
    for (const auto& [edge, faces] : facesOfEdge) {
        count += faces.size() == 2 && faces[0] == faces[1] ? 0 : 1;
    }
    return count;
}

ACISBase_BodyData Decoded(const ACISBase_ParsedData& data)
{
    ACISBase_BodyData body;
    std::string error;
    EXPECT_TRUE(ACISBase_BodyDecoder::Decode(data, body, error)) << error;
    return body;
}

//! The area of a planar polygon of straight edges: its loop's corners in
//! the order its coedges run (half the length of the sum of the cross
//! products of successive corners).
double PolygonArea(const ACISBase_BodyData& body, const ACISBase_BodyData::Loop& loop)
{
    std::vector<gp_XYZ> corners;
    for (int index : loop.coedges) {
        const ACISBase_BodyData::Coedge& coedge = body.coedges[static_cast<std::size_t>(index)];
        const ACISBase_BodyData::Edge& edge = body.edges[static_cast<std::size_t>(coedge.edge)];
        corners.push_back(body.vertices[static_cast<std::size_t>(coedge.reversed ? edge.end : edge.start)].point);
    }
    gp_XYZ sum(0, 0, 0);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        sum += corners[i].Crossed(corners[(i + 1) % corners.size()]);
    }
    return sum.Modulus() / 2;
}

struct Body
{
    std::string file;
    uint64_t handle = 0;
    const DWGSchema_ModelerGeometry* object = nullptr;
    std::shared_ptr<DWGBase_Model> model;
};

//! Every body of the corpus with ACIS data.
std::vector<Body> CorpusBodies()
{
    std::vector<Body> bodies;
    for (const auto& file : dwgtest::SupportedFiles()) {
        const std::shared_ptr<DWGBase_Model> model = dwgtest::ParseFileQuietly(file.path);
        if (!model) {
            continue;
        }
        for (const auto& object : model->objects) {
            const auto* geometry = dynamic_cast<const DWGSchema_ModelerGeometry*>(object.get());
            if (geometry && !geometry->acisData.IsNull()) {
                bodies.push_back({file.path, geometry->handle, geometry, model});
            }
        }
    }
    return bodies;
}

} // namespace

TEST(ACISTransferTest, EveryBodyOfTheCorpusGivesValidShapesOfTheTopologyItsRecordsState)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture log;
    const std::vector<Body> bodies = CorpusBodies();
    std::size_t solids = 0;
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.file + " " + std::to_string(body.handle) + " " + DWGBase_ClassName(typeid(*body.object)));
        const ACISBase_ParsedData& data = *body.object->acisData;
        bool transferred = false;
        std::vector<TopoDS_Shape> shapes;
        EXPECT_NO_THROW(shapes = Shapes(body.object->acisData, transferred));
        ASSERT_TRUE(transferred);
        int faces = 0;
        int edges = 0;
        int vertices = 0;
        for (const TopoDS_Shape& shape : shapes) {
            EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
            faces += Count(shape, TopAbs_FACE);
            edges += EdgesBesideSeams(shape);
            vertices += Count(shape, TopAbs_VERTEX);
            if (shape.ShapeType() == TopAbs_SOLID) {
                ++solids;
                EXPECT_GT(Volume(shape), 0.0);
            }
            // A region is its faces; a surface is a sheet.
            if (dynamic_cast<const DWGSchema_Region*>(body.object)) {
                EXPECT_EQ(shape.ShapeType(), TopAbs_FACE);
            }
        }
        EXPECT_EQ(static_cast<std::size_t>(faces), data.Count("face"));
        EXPECT_EQ(edges, StatedEdgesBesideSeams(Decoded(data)));
        EXPECT_EQ(static_cast<std::size_t>(vertices), data.Count("vertex"));
    }
    // The bodies of the master samples (3 in each of 5), the surfaces (2 in
    // each of 2), Cone and TS1 of libredwg/2000 (1 and 2) and the coverage
    // drawings (3 in each of 5).
    EXPECT_EQ(bodies.size(), 37u);
    EXPECT_EQ(solids, 5u * 2 + 1 + 1 + 5);
    for (const auto& r : log.records) {
        EXPECT_EQ(r.message.find("ACIS"), std::string::npos) << r.message;
    }
}

TEST(ACISTransferTest, MasterSampleSolidsAndRegionHaveTheVolumesAndAreaOfTheirCorners)
{
    DWGTEST_REQUIRE_DATA();
    for (const char* version : {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"}) {
        const std::string path = std::string("acadsharp/samples/sample_") + version + ".dwg";
        SCOPED_TRACE(path);
        const std::shared_ptr<DWGBase_Model> model = dwgtest::ParseFileQuietly(path);
        ASSERT_TRUE(model);
        std::map<uint64_t, const DWGSchema_ModelerGeometry*> bodies;
        for (const auto& object : model->objects) {
            if (const auto* geometry = dynamic_cast<const DWGSchema_ModelerGeometry*>(object.get())) {
                bodies[geometry->handle] = geometry;
            }
        }
        ASSERT_EQ(bodies.size(), 3u);
        for (const auto& [handle, geometry] : bodies) {
            SCOPED_TRACE(handle);
            ASSERT_FALSE(geometry->acisData.IsNull());
            const ACISBase_BodyData body = Decoded(*geometry->acisData);
            bool transferred = false;
            const std::vector<TopoDS_Shape> shapes = Shapes(geometry->acisData, transferred);
            ASSERT_EQ(shapes.size(), 1u);
            // The corners' extents, and the base (the corners lowest in z)
            // with the height.
            gp_XYZ low(HUGE_VAL, HUGE_VAL, HUGE_VAL);
            gp_XYZ high(-HUGE_VAL, -HUGE_VAL, -HUGE_VAL);
            for (const auto& vertex : body.vertices) {
                for (int k = 1; k <= 3; ++k) {
                    low.SetCoord(k, std::min(low.Coord(k), vertex.point.Coord(k)));
                    high.SetCoord(k, std::max(high.Coord(k), vertex.point.Coord(k)));
                }
            }
            const gp_XYZ size = high - low;
            if (handle == 3429) {
                // A box: the product of its extents.
                EXPECT_EQ(shapes[0].ShapeType(), TopAbs_SOLID);
                EXPECT_NEAR(Volume(shapes[0]), size.X() * size.Y() * size.Z(), 1e-9);
                EXPECT_NEAR(Volume(shapes[0]), 125.0, 1e-9);
            } else if (handle == 3434) {
                // A prism on the xy plane: its base's area times its height;
                // the base is the face whose corners all lie lowest.
                EXPECT_EQ(shapes[0].ShapeType(), TopAbs_SOLID);
                double base = 0.0;
                for (const auto& face : body.faces) {
                    const ACISBase_BodyData::Loop& loop = body.loops[static_cast<std::size_t>(face.loops.front())];
                    bool lowest = true;
                    for (int coedge : loop.coedges) {
                        const auto& edge = body.edges[static_cast<std::size_t>(body.coedges[coedge].edge)];
                        lowest = lowest && std::abs(body.vertices[edge.start].point.Z() - low.Z()) < 1e-9;
                    }
                    base = lowest ? PolygonArea(body, loop) : base;
                }
                EXPECT_GT(base, 0.0);
                EXPECT_NEAR(Volume(shapes[0]), base * size.Z(), 1e-9);
            } else {
                // A region: one planar polygon of straight edges.
                ASSERT_EQ(shapes[0].ShapeType(), TopAbs_FACE);
                ASSERT_EQ(body.faces.size(), 1u);
                const double polygon = PolygonArea(body, body.loops[body.faces[0].loops.front()]);
                EXPECT_NEAR(Area(shapes[0]), polygon, 1e-9);
            }
        }
    }
}

TEST(ACISTransferTest, TheConeHasTheVolumeOfItsRadiusAndHeight)
{
    DWGTEST_REQUIRE_DATA();
    const std::shared_ptr<DWGBase_Model> model = dwgtest::ParseFileQuietly("libredwg/2000/Cone.dwg");
    ASSERT_TRUE(model);
    const DWGSchema_ModelerGeometry* cone = nullptr;
    for (const auto& object : model->objects) {
        if (const auto* geometry = dynamic_cast<const DWGSchema_ModelerGeometry*>(object.get())) {
            cone = geometry;
        }
    }
    ASSERT_TRUE(cone && !cone->acisData.IsNull());
    // The radius is the base circle's; the height the apex's distance from
    // the base's plane.
    const ACISBase_BodyData body = Decoded(*cone->acisData);
    const ACISBase_BodyData::Curve* base = nullptr;
    for (const auto& curve : body.curves) {
        base = curve.kind == ACISBase_BodyData::Curve::Kind::Ellipse ? &curve : base;
    }
    ASSERT_TRUE(base);
    const ACISBase_BodyData::Vertex* apex = nullptr;
    for (const auto& edge : body.edges) {
        apex = edge.curve < 0 ? &body.vertices[static_cast<std::size_t>(edge.start)] : apex;
    }
    ASSERT_TRUE(apex);
    const double radius = base->direction.Modulus();
    const double height = std::abs((apex->point - base->origin).Dot(base->normal.Normalized()));
    EXPECT_DOUBLE_EQ(radius, 5.0);
    EXPECT_DOUBLE_EQ(height, 15.0);
    bool transferred = false;
    const std::vector<TopoDS_Shape> shapes = Shapes(cone->acisData, transferred);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].ShapeType(), TopAbs_SOLID);
    EXPECT_NEAR(Volume(shapes[0]), M_PI * radius * radius * height / 3, 1e-6);
}

TEST(ACISTransferTest, RegionsAndSurfacesHaveTheirAreas)
{
    DWGTEST_REQUIRE_DATA();
    // Every region of the corpus is a polygon of straight edges: its face has
    // the polygon's area.
    std::size_t regions = 0;
    for (const Body& b : CorpusBodies()) {
        if (!dynamic_cast<const DWGSchema_Region*>(b.object)) {
            continue;
        }
        SCOPED_TRACE(b.file + " " + std::to_string(b.handle));
        ++regions;
        const ACISBase_BodyData body = Decoded(*b.object->acisData);
        ASSERT_EQ(body.faces.size(), 1u);
        bool transferred = false;
        const std::vector<TopoDS_Shape> shapes = Shapes(b.object->acisData, transferred);
        ASSERT_EQ(shapes.size(), 1u);
        const double polygon = PolygonArea(body, body.loops[body.faces[0].loops.front()]);
        EXPECT_NEAR(Area(shapes[0]), polygon, 1e-9 * polygon);
    }
    EXPECT_EQ(regions, 5u + 1 + 2 * 5);

    // The two surfaces of the surface samples: a third of a cylinder of
    // radius 20, 12 high (its arc's ends at 0 and 120 degrees), and a
    // rectangle of 100 by 30 with corners rounded to radius 3, swept 12 high
    // (its straight sides 94 and 24 long).
    const std::map<uint64_t, double> areas = {{98, (2 * (94 + 24) + 2 * M_PI * 3) * 12},
                                              {99, 2 * M_PI * 20 / 3 * 12}};
    for (const char* path : {"acadsharp/samples/surfaces/surfaces_2010.dwg", "acadsharp/samples/surfaces/surfaces_2013.dwg"}) {
        SCOPED_TRACE(path);
        const std::shared_ptr<DWGBase_Model> model = dwgtest::ParseFileQuietly(path);
        ASSERT_TRUE(model);
        std::size_t surfaces = 0;
        for (const auto& object : model->objects) {
            const auto* geometry = dynamic_cast<const DWGSchema_ModelerGeometry*>(object.get());
            if (!geometry) {
                continue;
            }
            SCOPED_TRACE(geometry->handle);
            ASSERT_EQ(areas.count(geometry->handle), 1u);
            bool transferred = false;
            const std::vector<TopoDS_Shape> shapes = Shapes(geometry->acisData, transferred);
            ASSERT_EQ(shapes.size(), 1u);
            EXPECT_EQ(shapes[0].ShapeType(), TopAbs_FACE);
            EXPECT_NEAR(Area(shapes[0]), areas.at(geometry->handle), 1e-9 * areas.at(geometry->handle));
            ++surfaces;
        }
        EXPECT_EQ(surfaces, 2u);
    }
}
