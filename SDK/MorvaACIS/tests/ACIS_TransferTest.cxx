// The ACIS reader's transfer on small bodies whose shapes are known: the
// solids, sheets and faces it builds (valid, with their volumes and areas),
// where it places them, and what damaged data costs.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Base_Logger.hxx>
#include <Bnd_Box.hxx>

#include "ACISTestBodies.hxx"
#include "ACISTestShapes.hxx"
#include "ACIS_Reader_Private.hxx"

using namespace morva;
using acistest::Area;
using acistest::Count;
using acistest::Replaced;
using acistest::Volume;

namespace {

// Collects what the reader logs while it lives.
class Warnings
{
public:
    Warnings()
    {
        myPrevious = Base_Logger::GlobalInstance().SetSink([this](const Base_Logger::Record& r) {
            if (r.level == Base_Logger::Warning) {
                messages.push_back(r.message);
            }
        });
    }
    ~Warnings() { Base_Logger::GlobalInstance().SetSink(myPrevious); }
    bool Mention(const std::string& text) const
    {
        for (const std::string& message : messages) {
            if (message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> messages;

private:
    Base_Logger::Sink myPrevious;
};

struct Result
{
    bool read = false;
    bool transferred = false;
    std::vector<TopoDS_Shape> shapes;
    int originalUnit = -1;
};

Result Transfer(const std::string& bytes, double lengthScale = 1.0)
{
    Result result;
    std::istringstream stream(bytes);
    ACIS_Reader_Private reader;
    result.read = reader.ReadFile(stream);
    reader.Parameters().SetLengthScale(lengthScale);
    ModelData_Model model;
    result.transferred = reader.Transfer(model);
    if (model.HasOriginalFileUnits()) {
        result.originalUnit = model.OriginalLengthUnit();
    }
    result.shapes = acistest::ShapesOf(model);
    EXPECT_EQ(result.transferred, !result.shapes.empty());
    return result;
}

//! The body of sat (a version 700 text of `records` records) placed by a
//! transform of these values, appended as its last record.
std::string Placed(const char* sat, int records, const std::string& transform)
{
    return Replaced(Replaced(sat, "body $-1 -1 $-1 $1 $-1 $-1 #",
                             "body $-1 -1 $-1 $1 $-1 $" + std::to_string(records) + " #"),
                    "End-of-ACIS-data", "transform $-1 -1 " + transform + " #\nEnd-of-ACIS-data");
}

} // namespace

TEST(ACIS_TransferTest, ClosedBodiesBecomeValidSolidsOfTheirVolume)
{
    struct Case
    {
        const char* name;
        const char* sat;
        int faces;
        int vertices;
        double volume;
    };
    // The cylinder's side on an elliptical cone instead: major radius 2 and
    // minor 1 at z = 0, half that at z = 1 (a frustum of volume
    // h / 3 (A0 + A1 + sqrt(A0 A1)) = (2 pi + pi / 2 + pi) / 3).
    std::string frustum = acistest::kCylinderSAT;
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"0 0 0 0 0 1 1 0 0 1 I I 0 1 1", "0 0 0 0 0 1 2 0 0 0.5 I I -0.70710678118654757 0.70710678118654757 2"},
             {"plane-surface $-1 -1 $-1 0 0 2", "plane-surface $-1 -1 $-1 0 0 1"},
             {"0 0 0 0 0 -1 1 0 0 1 I I", "0 0 0 0 0 -1 2 0 0 0.5 I I"},
             {"0 0 2 0 0 1 1 0 0 1 I I", "0 0 1 0 0 1 1 0 0 0.5 I I"},
             {"point $-1 -1 $-1 1 0 0 #", "point $-1 -1 $-1 2 0 0 #"},
             {"point $-1 -1 $-1 1 0 2 #", "point $-1 -1 $-1 1 0 1 #"}}) {
        frustum = Replaced(frustum, from, to);
    }
    // Or on an elliptical cylinder of radii 1 and 0.5: volume pi.
    std::string elliptical = acistest::kCylinderSAT;
    for (const char* circle : {"0 0 0 0 0 1 1 0 0 1 I I", "0 0 0 0 0 -1 1 0 0 1 I I", "0 0 2 0 0 1 1 0 0 1 I I"}) {
        std::string ellipse = circle;
        ellipse.replace(ellipse.size() - 5, 1, "0.5");
        elliptical = Replaced(elliptical, circle, ellipse);
    }
    // The same, its ellipses' major axes the shorter (radius 0.5 along x,
    // ratio 2).
    std::string longMinor = acistest::kCylinderSAT;
    for (const char* circle : {"0 0 0 0 0 1 1 0 0 1 I I", "0 0 0 0 0 -1 1 0 0 1 I I", "0 0 2 0 0 1 1 0 0 1 I I"}) {
        std::string ellipse = circle;
        ellipse.replace(ellipse.size() - 11, 7, "0.5 0 0 2");
        longMinor = Replaced(longMinor, circle, ellipse);
    }
    longMinor = Replaced(Replaced(longMinor, "$-1 1 0 0 #", "$-1 0.5 0 0 #"), "$-1 1 0 2 #", "$-1 0.5 0 2 #");
    // A header whose tolerance is damaged: the usual tolerance is used.
    const std::string tolerance = "1 9.9999999999999995e-07 1e-10";
    const std::string nanTolerance = Replaced(acistest::kCylinderSAT, tolerance, "1 nan 1e-10");
    const std::string hugeTolerance = Replaced(acistest::kCylinderSAT, tolerance, "1 1e300 1e-10");
    const Case cases[] = {
        {"cylinder", acistest::kCylinderSAT, 3, 2, 2 * M_PI},
        {"elliptical cylinder", elliptical.c_str(), 3, 2, M_PI},
        {"elliptical cylinder of a longer minor axis", longMinor.c_str(), 3, 2, M_PI},
        {"frustum of an elliptical cone", frustum.c_str(), 3, 2, 7 * M_PI / 6},
        {"tube with a hole on a reversed cone", acistest::kTubeSAT, 4, 4, 3 * M_PI},
        // Whole spheres and tori have no vertices in ACIS; Open CASCADE puts
        // one at each pole, one where a torus's seams cross.
        {"ball with a hollow", acistest::kHollowBallSAT, 2, 4, 28 * M_PI / 3},
        {"torus", acistest::kTorusSAT, 1, 1, 6 * M_PI * M_PI},
        {"cylinder of a tolerance that is not a number", nanTolerance.c_str(), 3, 2, 2 * M_PI},
        {"cylinder of a tolerance past any body", hugeTolerance.c_str(), 3, 2, 2 * M_PI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Warnings warnings;
        const Result result = Transfer(c.sat);
        ASSERT_TRUE(result.read);
        ASSERT_EQ(result.shapes.size(), 1u);
        const TopoDS_Shape& solid = result.shapes[0];
        EXPECT_EQ(solid.ShapeType(), TopAbs_SOLID);
        EXPECT_TRUE(BRepCheck_Analyzer(solid).IsValid());
        EXPECT_EQ(Count(solid, TopAbs_FACE), c.faces);
        EXPECT_EQ(Count(solid, TopAbs_VERTEX), c.vertices);
        EXPECT_NEAR(Volume(solid), c.volume, 1e-6 * c.volume);
        EXPECT_TRUE(warnings.messages.empty()) << warnings.messages.front();
    }
}

TEST(ACIS_TransferTest, ACylinderSideGetsTheSeamItLacks)
{
    const Result result = Transfer(acistest::kCylinderSAT);
    ASSERT_EQ(result.shapes.size(), 1u);
    // The two circles, and the seam of the side.
    EXPECT_EQ(Count(result.shapes[0], TopAbs_EDGE), 3);
    EXPECT_EQ(result.originalUnit, 0);
}

TEST(ACIS_TransferTest, ASplineSheetIsAFaceOfItsArea)
{
    const Result result = Transfer(acistest::kPatchSAT);
    ASSERT_EQ(result.shapes.size(), 1u);
    EXPECT_EQ(result.shapes[0].ShapeType(), TopAbs_FACE);
    EXPECT_TRUE(BRepCheck_Analyzer(result.shapes[0]).IsValid());
    EXPECT_NEAR(Area(result.shapes[0]), 1.0, 1e-9);
    EXPECT_EQ(Count(result.shapes[0], TopAbs_EDGE), 4);
}

TEST(ACIS_TransferTest, ASplineMayReferToAnEarlierSubtype)
{
    // The face's surface names the second subtype of the data ("ref 1",
    // after the intersection curve's): the same patch, defined by a record
    // that no face uses.
    std::string sat = acistest::kPatchSAT;
    const std::string definition = "spline-surface $-1 -1 $-1 forward { exactsur nubs 1 1 open open none none 2 2 0 1 1 "
                                   "1 0 1 1 1 0 0 0 1 0 0 0 1 0 1 1 0 0 } I I I I #\n";
    sat = Replaced(sat, definition, "spline-surface $-1 -1 $-1 forward { ref 1 } I I I I #\n");
    sat = Replaced(sat, "End-of-ACIS-data", definition + "End-of-ACIS-data");
    Warnings warnings;
    const Result result = Transfer(sat);
    ASSERT_EQ(result.shapes.size(), 1u) << (warnings.messages.empty() ? "" : warnings.messages.front());
    EXPECT_NEAR(Area(result.shapes[0]), 1.0, 1e-9);
}

TEST(ACIS_TransferTest, TheFacesOfASubshellAreTheShellsFaces)
{
    // The cylinder's faces held by a subshell (parent, next, child, faces).
    const std::string sat = Replaced(
        Replaced(acistest::kCylinderSAT, "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #", "shell $-1 -1 $-1 $-1 $25 $-1 $-1 $1 #"),
        "End-of-ACIS-data", "subshell $-1 -1 $-1 $2 $-1 $-1 $3 $-1 #\nEnd-of-ACIS-data");
    const Result result = Transfer(sat);
    ASSERT_EQ(result.shapes.size(), 1u);
    EXPECT_EQ(result.shapes[0].ShapeType(), TopAbs_SOLID);
    EXPECT_NEAR(Volume(result.shapes[0]), 2 * M_PI, 1e-6);
}

TEST(ACIS_TransferTest, TheBodyTransformAndTheLengthScalePlaceTheShape)
{
    // A quarter turn about x, the body's scale 2, then a shift; the reader's
    // length scale 3 on top.
    const std::string sat =
        Placed(acistest::kCylinderSAT, 25, "1 0 0 0 0 1 0 -1 0 10 20 30 2 rotate no_reflect no_shear");
    const Result result = Transfer(sat, 3.0);
    ASSERT_EQ(result.shapes.size(), 1u);
    EXPECT_TRUE(BRepCheck_Analyzer(result.shapes[0]).IsValid());
    EXPECT_NEAR(Volume(result.shapes[0]), 2 * M_PI * 216, 1e-6 * 2 * M_PI * 216);
    // The axis z goes to -y: the cylinder spans y from -12 (shifted by 60)
    // and x, z within 6 of the shifted centre.
    Bnd_Box box;
    BRepBndLib::Add(result.shapes[0], box);
    box.SetGap(0.0);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    EXPECT_NEAR(ymin, 60 - 12, 1e-3);
    EXPECT_NEAR(ymax, 60, 1e-3);
    EXPECT_NEAR(xmin, 30 - 6, 1e-2);
    EXPECT_NEAR(zmax, 90 + 6, 1e-2);
}

TEST(ACIS_TransferTest, AShearKeepsTheVolumeAndLeansTheAxis)
{
    // z goes to (1, 0, 1): the cylinder leans by 45 degrees, its volume kept.
    const Result result = Transfer(Placed(acistest::kCylinderSAT, 25, "1 0 0 0 1 0 1 0 1 0 0 0 1 no_rotate no_reflect shear"));
    ASSERT_EQ(result.shapes.size(), 1u);
    EXPECT_TRUE(BRepCheck_Analyzer(result.shapes[0]).IsValid());
    EXPECT_NEAR(Volume(result.shapes[0]), 2 * M_PI, 1e-5);
    Bnd_Box box;
    BRepBndLib::Add(result.shapes[0], box);
    box.SetGap(0.0);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    EXPECT_NEAR(xmax, 3.0, 1e-2);
}

TEST(ACIS_TransferTest, AReflectingTransformKeepsTheSolidOutsideIn)
{
    const std::string sat = Placed(acistest::kTubeSAT, 43, "-1 0 0 0 1 0 0 0 1 0 0 0 1 no_rotate reflect no_shear");
    const Result result = Transfer(sat);
    ASSERT_EQ(result.shapes.size(), 1u);
    EXPECT_TRUE(BRepCheck_Analyzer(result.shapes[0]).IsValid());
    EXPECT_NEAR(Volume(result.shapes[0]), 3 * M_PI, 1e-6);
}

TEST(ACIS_TransferTest, AFaceThatCannotBeBuiltIsLeftOutWithOneWarningAndTheRestKept)
{
    struct Case
    {
        const char* name;
        std::string sat;
        std::size_t faces;
        const char* kind;
    };
    const Case cases[] = {
        {"a surface of an unknown kind",
         Replaced(acistest::kCylinderSAT, "plane-surface $-1 -1 $-1 0 0 2 0 0 1 1 0 0 forward_v I I I I #",
                  "meshsurf-surface $-1 -1 $-1 #"),
         2, "meshsurf-surface"},
        {"an edge whose ellipse has no ratio",
         Replaced(acistest::kTubeSAT, "0 0 1 0 0 1 1 0 0 1 I I", "0 0 1 0 0 1 1 0 0 0 I I"), 2, "ellipse-curve"},
        {"knots that do not increase",
         Replaced(acistest::kPatchSAT, "2 2 0 1 1 1 0 1 1 1", "2 2 0 1 0 1 0 1 1 1"), 0, "spline-surface exactsur"},
        {"a knot count the data cannot hold",
         Replaced(acistest::kPatchSAT, "2 2 0 1 1 1 0 1 1 1", "2 99999999 0 1 1 1 0 1 1 1"), 0,
         "spline-surface exactsur"},
        {"a multiplicity above the degree",
         Replaced(acistest::kPatchSAT, "exactcur nubs 1 open 2 0 1 1 1 0 0 0 1 0 0 0",
                  "exactcur nubs 1 open 2 0 2 1 1 0 0 0 0.5 0 0 1 0 0"),
         0, "intcurve-curve exactcur"},
        {"a spline that stores none", Replaced(acistest::kPatchSAT, "exactcur nubs 1 open 2 0 1 1 1 0 0 0 1 0 0 0",
                                               "exactcur nullbs"),
         0, "intcurve-curve exactcur"},
        {"a boundary that does not close",
         Replaced(acistest::kCylinderSAT, "coedge $-1 -1 $-1 $11 $11 $16", "coedge $-1 -1 $-1 $-1 $11 $16"), 2,
         "face"},
        {"a boundary whose first coedge another loop holds",
         Replaced(acistest::kCylinderSAT, "loop $-1 -1 $-1 $-1 $14 $4 #", "loop $-1 -1 $-1 $-1 $15 $4 #"), 2, "face"},
        // Without a boundary the plane would be an infinite face.
        {"a face without boundaries on a plane",
         Replaced(acistest::kCylinderSAT, "face $-1 -1 $-1 $7 $8 $2 $-1 $9 forward single #",
                  "face $-1 -1 $-1 $7 $-1 $2 $-1 $9 forward single #"),
         2, "plane-surface"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Warnings warnings;
        const Result result = Transfer(c.sat);
        ASSERT_TRUE(result.read);
        std::size_t faces = 0;
        for (const TopoDS_Shape& shape : result.shapes) {
            // What is left of a solid is an open sheet.
            EXPECT_NE(shape.ShapeType(), TopAbs_SOLID);
            EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
            faces += static_cast<std::size_t>(Count(shape, TopAbs_FACE));
        }
        EXPECT_EQ(faces, c.faces);
        ASSERT_EQ(warnings.messages.size(), 1u);
        EXPECT_TRUE(warnings.Mention(std::string("\"") + c.kind + "\"")) << warnings.messages.front();
    }
}

TEST(ACIS_TransferTest, HostileStructureCostsTheBodyOrNothing)
{
    struct Case
    {
        const char* name;
        std::string sat;
        std::size_t shapes; //!< 0: the body is damaged and gives nothing
    };
    const std::string cylinder = acistest::kCylinderSAT;
    const Case cases[] = {
        {"a lump that is its own next", Replaced(cylinder, "lump $-1 -1 $-1 $-1 $2 $0", "lump $-1 -1 $-1 $1 $2 $0"), 1},
        {"a face chain that returns to its first",
         Replaced(cylinder, "face $-1 -1 $-1 $-1 $12 $2", "face $-1 -1 $-1 $3 $12 $2"), 1},
        {"a coedge whose partner is itself",
         Replaced(cylinder, "coedge $-1 -1 $-1 $11 $11 $16", "coedge $-1 -1 $-1 $11 $11 $11"), 1},
        {"a coedge ring that runs into another loop",
         Replaced(cylinder, "coedge $-1 -1 $-1 $14 $14 $15", "coedge $-1 -1 $-1 $15 $14 $15"), 1},
        {"a loop pointer to a surface", Replaced(cylinder, "face $-1 -1 $-1 $4 $5 $2", "face $-1 -1 $-1 $4 $6 $2"), 0},
        {"a vertex pointer to an edge",
         Replaced(cylinder, "edge $-1 -1 $-1 $19 0 $19", "edge $-1 -1 $-1 $17 0 $19"), 0},
        {"a point that is not a number", Replaced(cylinder, "point $-1 -1 $-1 1 0 0 #", "point $-1 -1 $-1 nan 0 0 #"),
         0},
        {"a point out of range", Replaced(cylinder, "point $-1 -1 $-1 1 0 0 #", "point $-1 -1 $-1 1e999 0 0 #"), 0},
        {"a face that lacks its sense", Replaced(cylinder, "$9 forward single #", "$9 #"), 0},
        {"a transform that maps onto a plane",
         Placed(acistest::kCylinderSAT, 25, "1 0 0 0 1 0 0 0 0 0 0 0 1 no_rotate no_reflect shear"), 0},
        {"a transform pointer to a point",
         Replaced(cylinder, "body $-1 -1 $-1 $1 $-1 $-1 #", "body $-1 -1 $-1 $1 $-1 $23 #"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Warnings warnings;
        const Result result = Transfer(c.sat);
        ASSERT_TRUE(result.read);
        EXPECT_EQ(result.shapes.size(), c.shapes);
        for (const TopoDS_Shape& shape : result.shapes) {
            EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
        }
        if (c.shapes == 0) {
            EXPECT_EQ(warnings.messages.size(), 1u);
        }
    }
}

TEST(ACIS_TransferTest, ASabRegionOfEveryLayoutIsAFaceOfItsArea)
{
    // A 3 x 2 rectangle on the xy plane, double-sided, as AutoCAD writes a
    // region in SAB: from version 21800 a coedge holds a number before its
    // parameter curve; vertices hold one before their point.
    for (const int32_t version : {700, 21200, 21800}) {
        SCOPED_TRACE(version);
        const bool identifiers = version >= 700;
        acistest::SabWriter w("ACIS BinaryFile", version);
        const auto entity = [&](const char* type) -> acistest::SabWriter& {
            w.Type(type).Ptr(-1);
            if (identifiers) {
                w.Int(-1).Ptr(-1);
            }
            return w;
        };
        entity("body").Ptr(1).Ptr(-1).Ptr(-1).End();
        entity("lump").Ptr(-1).Ptr(2).Ptr(0).End();
        entity("shell").Ptr(-1).Ptr(-1).Ptr(3).Ptr(-1).Ptr(1).End();
        entity("face").Ptr(-1).Ptr(4).Ptr(2).Ptr(-1).Ptr(5).Logical(false).Logical(true).Logical(false).End();
        entity("loop").Ptr(-1).Ptr(6).Ptr(3).End();
        entity("plane-surface").Position(0, 0, 0).Vector(0, 0, 1).Vector(1, 0, 0);
        w.Logical(false).Logical(false).Logical(false).Logical(false).Logical(false).End();
        const double corners[4][2] = {{0, 0}, {3, 0}, {3, 2}, {0, 2}};
        // Records: 6-9 coedges, 10-13 edges, 14-17 vertices, 18-21 straights,
        // 22-25 points.
        for (int i = 0; i < 4; ++i) {
            entity("coedge").Ptr(6 + (i + 1) % 4).Ptr(6 + (i + 3) % 4).Ptr(-1).Ptr(10 + i).Logical(false).Ptr(4);
            if (version >= 21800) {
                w.Int(0);
            }
            w.Ptr(-1).End();
        }
        for (int i = 0; i < 4; ++i) {
            const double dx = corners[(i + 1) % 4][0] - corners[i][0];
            const double dy = corners[(i + 1) % 4][1] - corners[i][1];
            entity("edge").Ptr(14 + i).Double(0).Ptr(14 + (i + 1) % 4).Double(std::hypot(dx, dy)).Ptr(6 + i).Ptr(18 + i);
            w.Logical(false).Str("unknown").End();
        }
        for (int i = 0; i < 4; ++i) {
            entity("vertex").Ptr(10 + i);
            if (version >= 21200) {
                w.Int(1);
            }
            w.Ptr(22 + i).End();
        }
        for (int i = 0; i < 4; ++i) {
            const double dx = corners[(i + 1) % 4][0] - corners[i][0];
            const double dy = corners[(i + 1) % 4][1] - corners[i][1];
            const double length = std::hypot(dx, dy);
            entity("straight-curve").Position(corners[i][0], corners[i][1], 0).Vector(dx / length, dy / length, 0);
            w.Bound(0).Bound(length).End();
        }
        for (int i = 0; i < 4; ++i) {
            entity("point").Position(corners[i][0], corners[i][1], 0).End();
        }
        w.Type("End-of-ACIS-data");
        Warnings warnings;
        const Result result = Transfer(std::string(w.out.begin(), w.out.end()));
        ASSERT_TRUE(result.read);
        ASSERT_EQ(result.shapes.size(), 1u) << (warnings.messages.empty() ? "" : warnings.messages.front());
        EXPECT_EQ(result.shapes[0].ShapeType(), TopAbs_FACE);
        EXPECT_TRUE(BRepCheck_Analyzer(result.shapes[0]).IsValid());
        EXPECT_NEAR(Area(result.shapes[0]), 6.0, 1e-9);
        EXPECT_EQ(result.originalUnit, 3);
    }
}

TEST(ACIS_TransferTest, NothingToTransferGivesFalse)
{
    ACIS_Reader_Private reader;
    ModelData_Model model;
    EXPECT_FALSE(reader.Transfer(model));
    reader.SetParsedData(Base_MakeHandled<ACISBase_ParsedData>());
    EXPECT_FALSE(reader.Transfer(model));
    EXPECT_TRUE(model.Content().IsEmpty());
}
