// The 2D conversions over the real drawings: every arc, ellipse,
// light-weight polyline, 2D polyline and spline of every block converts
// without an exception; the few that give no curve are degenerate; and the
// converted curves start and end where the entities' stored points say.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <Base_ProgressStatus.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>

#include "DWGGGeom_SplineConverter.hxx"
#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_PolylineContour.hxx"
#include "DWGModelG_TransformCurve2d.hxx"
#include "DWGModelG_ViewportClipFrame.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGSchema_Arc.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_Spline.hxx"
#include "DWGSchema_Vertex2D.hxx"
#include "LogCapture.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

// A length scale that is not 1, so that a missed multiplication shows.
constexpr double kScale = 2.5;

// Counts for one kind of entity. An entity that gives no curve adds to nulls, and also to
// degenerate when its own data explain it, so degenerate never exceeds nulls. A contour can add
// several pieces for one entity.
struct Tally
{
    std::size_t entities = 0;
    std::size_t nulls = 0;
    std::size_t degenerate = 0; //!< nulls that the entity's own data explain
    std::size_t pieces = 0;
};

// One object gathers the results of the whole test run, while a new FileConverter is made for
// every drawing and only refers to it.
struct Totals
{
    std::map<std::string, Tally> byKind;
    // Counts entities, not points: an arc whose start and end are both compared adds one.
    std::size_t checkedEnds = 0;
    std::size_t mirroredArcs = 0; //!< arcs seen from below, ends checked
    // Grows by two for each curve, once per transform, whereas clipped grows by one at most.
    std::size_t mapped = 0;
    std::size_t clipped = 0;
};

double Distance(const gp_Pnt2d& p, double x, double y)
{
    return p.Distance(gp_Pnt2d(x, y));
}

// A tolerance relative to the size of the coordinates (drawings far from the
// origin lose digits).
double Tolerance(double x, double y)
{
    // The floor of 1.0 keeps the tolerance at 1e-9 near the origin. A coordinate of 250000 gives
    // 2.5e-4.
    return 1e-9 * std::max({1.0, std::abs(x), std::abs(y)});
}

// Maps a curve by a non-uniform and a mirroring transform, and cuts it at a
// frame around its own middle, as the drawing conversion and the viewport
// projection do with every curve.
void MapAndClip(const ModelData_Curve2d& curve, Totals& totals)
{
    for (const Transform2d& t : {Transform2d(2, 0, 0, 0.5, 10, -10), Transform2d(-1, 0, 0, 1, 0, 0)}) {
        // The transform changes its argument, so the mirroring starts from the original curve
        // again and not from the stretched one.
        ModelData_Curve2d copy = curve;
        DWGModelG_TransformCurve2d(copy, t);
        ++totals.mapped;
    }
    Bnd_Box2d box;
    BndLib_Add2dCurve::Add(Geom2dAdaptor_Curve(curve.Data()), 1e-7, box);
    // Bnd_Box2d::Get raises an exception for a void box, so this test has to come before it.
    if (box.IsVoid()) {
        return;
    }
    double xmin, ymin, xmax, ymax;
    box.Get(xmin, ymin, xmax, ymax);
    // A quarter is cut from every side, which leaves the middle half: a box from 0 to 8 gives w =
    // 2 and a frame from 2 to 6.
    const double w = (xmax - xmin) / 4;
    const double h = (ymax - ymin) / 4;
    // A horizontal or vertical line has a box about as thin as the 1e-7 tolerance, too thin for a
    // frame inside it. Such curves are mapped but not clipped. The negated comparisons also reject
    // NaN.
    if (!(w > 1e-6) || !(h > 1e-6)) {
        return;
    }
    Bnd_Box2d middle;
    middle.Update(xmin + w, ymin + h, xmax - w, ymax - h);
    const ViewportClipFrame frame = MakeClipBoxSides(middle);
    // The results of these calls are not compared with anything; they only have to return without
    // an exception for real curves.
    ClassifyCurveBox(frame, box, 0.0, 0.1);
    ClassifyCurveBox(frame, box, 0.5, 0.1);
    ClipCurveToBox(frame, curve);
    ++totals.clipped;
}

// Convert picks the method for an entity's type; that method converts it, tallies it through Count
// or Contour, and compares end points where the stored data give them directly. A failed ASSERT
// leaves only the void method it stands in, so that entity stays out of the tally and the walk
// goes on with the next one.
class FileConverter
{
public:
    explicit FileConverter(Totals& totals) : myTotals(totals) {}

    // The first matching type wins and objects of other types are passed over without being
    // counted.
    void Convert(const DWGSchema_Object& object)
    {
        if (const auto* arc = dynamic_cast<const DWGSchema_Arc*>(&object)) {
            Arc(*arc);
        } else if (const auto* ellipse = dynamic_cast<const DWGSchema_Ellipse*>(&object)) {
            Ellipse(*ellipse);
        } else if (const auto* lw = dynamic_cast<const DWGSchema_LWPolyline*>(&object)) {
            LWPolyline(*lw);
        } else if (const auto* polyline = dynamic_cast<const DWGSchema_Polyline2D*>(&object)) {
            Polyline2D(*polyline);
        } else if (const auto* spline = dynamic_cast<const DWGSchema_Spline*>(&object)) {
            Spline(*spline);
        }
    }

private:
    // Tallies entities that convert to a single curve; Contour does the same for those that give a
    // chain. The degenerate flag matters only for a null curve.
    void Count(const char* kind, const ModelData_Curve2d& curve, bool degenerate)
    {
        Tally& tally = myTotals.byKind[kind];
        ++tally.entities;
        if (curve.IsNull()) {
            ++tally.nulls;
            tally.degenerate += degenerate ? 1 : 0;
            return;
        }
        ++tally.pieces;
        MapAndClip(curve, myTotals);
    }

    void Arc(const DWGSchema_Arc& arc)
    {
        ModelData_Curve2d curve;
        ASSERT_NO_THROW(curve = ConvertArc2d(arc, kScale)) << "arc " << arc.handle;
        // The negated comparison makes a NaN radius degenerate too. The angles are compared
        // exactly, so a very short arc is still expected to give a curve.
        const bool degenerate = !(arc.radius > 0.0) || arc.startAngle == arc.endAngle;
        Count("arc", curve, degenerate);
        // With a z of zero the extrusion faces neither up nor down, so the mirroring below would
        // not apply; the arc is only counted.
        if (curve.IsNull() || arc.extrusion.z == 0.0) {
            return;
        }
        // Object coordinates seen from below are mirrored in x.
        const double mirror = arc.extrusion.z < 0.0 ? -1.0 : 1.0;
        myTotals.mirroredArcs += arc.extrusion.z < 0.0 ? 1 : 0;
        // The mirror applies to the centre as well as to the radius. With centre (10, 0), radius
        // 2, start angle 0 and an extrusion facing down, sx is 2.5 * -1 * 12 = -30.
        const double sx = kScale * mirror * (arc.center.x + arc.radius * std::cos(arc.startAngle));
        const double sy = kScale * (arc.center.y + arc.radius * std::sin(arc.startAngle));
        const double ex = kScale * mirror * (arc.center.x + arc.radius * std::cos(arc.endAngle));
        const double ey = kScale * (arc.center.y + arc.radius * std::sin(arc.endAngle));
        // UMin must give the stored start angle's point for mirrored arcs as well, so the
        // conversion has to keep the direction from start to end.
        EXPECT_LT(Distance(curve.Value(curve.UMin()), sx, sy), Tolerance(sx, sy)) << "arc " << arc.handle;
        EXPECT_LT(Distance(curve.Value(curve.UMax()), ex, ey), Tolerance(ex, ey)) << "arc " << arc.handle;
        ++myTotals.checkedEnds;
    }

    void Ellipse(const DWGSchema_Ellipse& ellipse)
    {
        ModelData_Curve2d curve;
        ASSERT_NO_THROW(curve = ConvertEllipse2d(ellipse, kScale)) << "ellipse " << ellipse.handle;
        const double axis = std::hypot(ellipse.majorAxis.x, ellipse.majorAxis.y);
        // A ratio above 1 by rounding alone still has to give a curve; the expected points below
        // use it limited to 1.
        const bool degenerate = !(axis > 0.0) || !(ellipse.axisRatio > 0.0) || ellipse.axisRatio > 1.0 + 1e-9;
        Count("ellipse", curve, degenerate);
        if (curve.IsNull() || ellipse.extrusion.z <= 0.0) {
            return;
        }
        // Facing up, the start parameter's point: centre + cos·major + sin·minor.
        const double ratio = std::min(ellipse.axisRatio, 1.0);
        const double mx = ellipse.majorAxis.x, my = ellipse.majorAxis.y;
        // The minor axis is the major axis turned left by 90 degrees and multiplied by the ratio.
        // With centre (0, 0), major axis (4, 0), ratio 0.5 and t = pi/2, the point is (0, 2.5 *
        // 0.5 * 4) = (0, 5).
        const auto at = [&](double t, double& x, double& y) {
            x = kScale * (ellipse.center.x + std::cos(t) * mx - std::sin(t) * ratio * my);
            y = kScale * (ellipse.center.y + std::cos(t) * my + std::sin(t) * ratio * mx);
        };
        double x, y;
        at(ellipse.startAngle, x, y);
        EXPECT_LT(Distance(curve.Value(curve.UMin()), x, y), Tolerance(x, y)) << "ellipse " << ellipse.handle;
        at(ellipse.endAngle, x, y);
        EXPECT_LT(Distance(curve.Value(curve.UMax()), x, y), Tolerance(x, y)) << "ellipse " << ellipse.handle;
        ++myTotals.checkedEnds;
    }

    void Contour(const char* kind, const ModelData_DrawingPiecewiseContour& contour, bool degenerate)
    {
        Tally& tally = myTotals.byKind[kind];
        ++tally.entities;
        // No early return is needed: an empty contour adds zero pieces and the loop does not run.
        if (contour.NumberOfCurves() == 0) {
            ++tally.nulls;
            tally.degenerate += degenerate ? 1 : 0;
        }
        tally.pieces += contour.NumberOfCurves();
        for (const ModelData_Curve2d& curve : contour.Curves()) {
            MapAndClip(curve, myTotals);
        }
    }

    void LWPolyline(const DWGSchema_LWPolyline& polyline)
    {
        ModelData_DrawingPiecewiseContour contour;
        ASSERT_NO_THROW(contour = PolylineToContour(polyline, kScale)) << "polyline " << polyline.handle;
        const auto& p = polyline.points;
        // Stays true for an empty list or a single point, so those count as degenerate as well.
        // p[0] is read only inside the loop, where it exists.
        bool allOnePoint = true;
        for (const auto& q : p) {
            allOnePoint = allOnePoint && std::abs(q.x - p[0].x) < 1e-7 && std::abs(q.y - p[0].y) < 1e-7;
        }
        Contour("light-weight polyline", contour, allOnePoint);
        if (contour.NumberOfCurves() == 0) {
            return;
        }
        // The chain starts at the first point that has a piece after it and
        // runs on without gaps; an open polyline ends at its last point.
        const ModelData_Curve2d first = contour.Curve(0);
        // Starting from the first curve's own start makes the first comparison trivially zero;
        // gaps are tested from the second curve on.
        gp_Pnt2d previous = first.Value(first.UMin());
        for (const ModelData_Curve2d& curve : contour.Curves()) {
            EXPECT_LT(curve.Value(curve.UMin()).Distance(previous), Tolerance(previous.X(), previous.Y()))
                << "polyline " << polyline.handle;
            previous = curve.Value(curve.UMax());
        }
        // After the loop, previous holds the end of the last curve.
        if (!polyline.closed) {
            const double x = kScale * p.back().x, y = kScale * p.back().y;
            EXPECT_LT(Distance(previous, x, y), Tolerance(x, y)) << "polyline " << polyline.handle;
        }
        const double x0 = kScale * p.front().x, y0 = kScale * p.front().y;
        EXPECT_LT(Distance(first.Value(first.UMin()), x0, y0), Tolerance(x0, y0)) << "polyline " << polyline.handle;
        ++myTotals.checkedEnds;
    }

    void Polyline2D(const DWGSchema_Polyline2D& polyline)
    {
        // Either flag selects the segment conversion, and the tally keeps the two forms apart as
        // separate kinds.
        const bool fitted = polyline.curveFit || polyline.splineFit;
        ModelData_DrawingPiecewiseContour contour;
        ASSERT_NO_THROW(contour = fitted ? ConvertPolyline2DSegments(polyline, kScale)
                                         : ConvertPolyline2DContour(polyline, kScale))
            << "2D polyline " << polyline.handle;
        std::size_t splineVertices = 0;
        std::size_t vertices = 0;
        for (const DWGSchema_Vertex2D* v : Polyline2DVertices(polyline)) {
            // The list can hold null entries, which count as neither kind of vertex.
            vertices += v ? 1 : 0;
            splineVertices += v && v->splineVertex ? 1 : 0;
        }
        // One piece needs two vertices. For a fitted polyline only those marked as spline vertices
        // count towards that.
        Contour(fitted ? "fitted 2D polyline" : "2D polyline", contour,
                fitted ? splineVertices < 2 : vertices < 2);
    }

    void Spline(const DWGSchema_Spline& spline)
    {
        ModelData_Curve2d curve;
        ASSERT_NO_THROW(curve = DWGGGeom_SplineConverter::Convert(spline, kScale)) << "spline " << spline.handle;
        const bool degenerate = !spline.controlPoints && !spline.fitPoints;
        // A spline that has both kinds of points is tallied under its fit points.
        Count(spline.fitPoints ? "spline by fit points" : "spline by control points", curve, degenerate);
        if (curve.IsNull()) {
            return;
        }
        // A curve by fit points passes through the first and last of them. One by control points
        // need not touch its end control points, so its ends are not compared.
        if (spline.fitPoints) {
            const auto& p = spline.fitPoints->fitPoints;
            const double x = kScale * p.front().x, y = kScale * p.front().y;
            EXPECT_LT(Distance(curve.Value(curve.UMin()), x, y), Tolerance(x, y)) << "spline " << spline.handle;
            const double ex = kScale * p.back().x, ey = kScale * p.back().y;
            EXPECT_LT(Distance(curve.Value(curve.UMax()), ex, ey), Tolerance(ex, ey)) << "spline " << spline.handle;
            ++myTotals.checkedEnds;
        }
    }

    Totals& myTotals;
};

} // namespace

// The totals run over all drawings before the limits are tested, so the 5 % applies to each kind
// over the whole set and not to a single file.
TEST(RealFiles, Geometry2dOfEveryCurveEntityConverts)
{
    DWGTEST_REQUIRE_DATA();
    Totals totals;
    std::size_t files = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        dwgtest::LogCapture log;
        Base_ProgressStatus status;
        const auto model = DWGRM_Parser::ParseFile(status, Base_UTF16String(dwgtest::FullPath(file.path)));
        // A drawing that gives no model ends the test here, before the summary.
        ASSERT_TRUE(model);
        ++files;
        FileConverter converter(totals);
        for (const auto& object : model->objects) {
            // Entities are reached through the child lists of their blocks, not directly from the
            // flat object list.
            const auto* block = dynamic_cast<const DWGSchema_BlockHeader*>(object.get());
            if (!block) {
                continue;
            }
            for (const DWGSchema_Object* child : block->children) {
                converter.Convert(*child);
            }
        }
    }
    std::ostringstream summary;
    summary << files << " files;";
    for (const auto& [kind, tally] : totals.byKind) {
        summary << " " << kind << ": " << tally.entities << " (" << tally.pieces << " curves, " << tally.nulls
                << " without, " << tally.degenerate << " of them degenerate);";
    }
    summary << " ends checked " << totals.checkedEnds << " (" << totals.mirroredArcs << " arcs seen from below)"
            << ", curves mapped " << totals.mapped << ", clipped " << totals.clipped;
    // Printed before the expectations below, so the numbers are there when one of them fails.
    std::cout << summary.str() << "\n";
    RecordProperty("summary", summary.str());

    // Without any file the loop over the kinds would pass with nothing tested.
    ASSERT_GT(files, 0u);
    for (const auto& [kind, tally] : totals.byKind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(tally.nulls, tally.degenerate) << "every entity without a curve is degenerate";
        // Whole-number form of nulls / entities <= 1/20: 3 nulls need at least 60 entities, and a
        // kind with fewer than 20 entities may have none.
        EXPECT_LE(tally.nulls * 20, tally.entities) << "at most 5 % without a curve";
    }
    // For a kind that never occurred, operator[] adds an empty tally, so the expectation fails
    // with a count of 0.
    EXPECT_GT(totals.byKind["arc"].entities, 0u);
    EXPECT_GT(totals.byKind["light-weight polyline"].entities, 0u);
    EXPECT_GT(totals.checkedEnds, 0u);
}
