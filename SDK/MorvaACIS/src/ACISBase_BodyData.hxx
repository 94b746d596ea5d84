// The bodies of one ACIS stream as its records describe them: topology
// (bodies, lumps, shells, faces, loops, coedges, edges, vertices) with the
// record pointers resolved into indices of these tables, and the geometry of
// the surfaces and curves as the records state it. Nothing here is Open
// CASCADE geometry yet; ACISTopo_BodyBuilder makes the shapes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gp_XYZ.hxx>

namespace morva {

class ACISBase_BodyData
{
public:
    //! B-spline data as ACIS stores it: the distinct knots with their
    //! multiplicities, the first and last knot of the full knot vector left
    //! out (so an end knot of a clamped spline counts the degree), then the
    //! control points, with weights when rational.
    struct SplineCurve
    {
        int degree = 0;
        bool rational = false;
        //! 2 for a curve in a surface's parameter plane, 3 in space.
        int dimension = 3;
        std::vector<double> knots;
        std::vector<int> multiplicities;
        //! dimension values per control point.
        std::vector<double> poles;
        std::vector<double> weights;
    };

    struct SplineSurface
    {
        int degreeU = 0;
        int degreeV = 0;
        bool rational = false;
        std::vector<double> knotsU;
        std::vector<int> multiplicitiesU;
        std::vector<double> knotsV;
        std::vector<int> multiplicitiesV;
        int countU = 0;
        int countV = 0;
        //! countU x countV points, u varying fastest.
        std::vector<gp_XYZ> poles;
        std::vector<double> weights;
    };

    struct Surface
    {
        enum class Kind { Plane, Cone, Sphere, Torus, Spline, Unknown };
        Kind kind = Kind::Unknown;
        //! The record's entity type ("cone-surface"), with the spline's kind
        //! ("spline-surface rbblnsur"): what a warning names.
        std::string type;
        //! Why it cannot be built; empty when it can be tried.
        std::string failure;
        //! Plane: root point, normal, u direction. Cone: centre, axis, major
        //! axis (its length the radius). Sphere: centre, u origin, pole.
        //! Torus: centre, axis, u origin.
        gp_XYZ origin;
        gp_XYZ normal;
        gp_XYZ direction;
        double ratio = 1.0;
        double sine = 0.0;
        double cosine = 1.0;
        double radius = 0.0;
        double minorRadius = 0.0;
        //! A spline surface whose normal is against its parametrisation's.
        bool reversed = false;
        std::shared_ptr<SplineSurface> spline;
    };

    struct Curve
    {
        enum class Kind { Straight, Ellipse, Spline, Unknown };
        Kind kind = Kind::Unknown;
        std::string type;
        std::string failure;
        //! Straight: root point and direction (its length the parameter's
        //! scale). Ellipse: centre, normal, major axis (its length the major
        //! radius) and the ratio of the minor radius to it.
        gp_XYZ origin;
        gp_XYZ direction;
        gp_XYZ normal;
        double ratio = 1.0;
        //! An intersection curve that runs against its spline.
        bool reversed = false;
        std::shared_ptr<SplineCurve> spline;
    };

    //! The body's placement: the rows are the images of the axes, scaled by
    //! scale, then translated.
    struct Transform
    {
        double rows[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        double translation[3] = {0, 0, 0};
        double scale = 1.0;
    };

    struct Vertex
    {
        gp_XYZ point;
    };

    struct Edge
    {
        int start = -1;
        int end = -1;
        //! The curve's parameters at the vertices, as the edge runs (from
        //! version 500; older data leaves them to be found from the points).
        bool hasParameters = false;
        double startParameter = 0.0;
        double endParameter = 0.0;
        //! -1 for an edge without a curve (a cone's apex).
        int curve = -1;
        //! The edge runs against its curve.
        bool reversed = false;
    };

    struct Coedge
    {
        int edge = -1;
        //! The coedge runs against its edge.
        bool reversed = false;
    };

    struct Loop
    {
        std::vector<int> coedges;
        //! The coedges return to the first: a boundary of the face.
        bool closed = false;
    };

    struct Face
    {
        int surface = -1;
        //! The face's outside is against its surface's normal.
        bool reversed = false;
        bool doubleSided = false;
        std::vector<int> loops;
    };

    struct Shell
    {
        std::vector<int> faces;
    };

    struct Lump
    {
        std::vector<int> shells;
    };

    struct Body
    {
        std::vector<int> lumps;
        bool hasTransform = false;
        Transform transform;
    };

    std::vector<Body> bodies;
    std::vector<Lump> lumps;
    std::vector<Shell> shells;
    std::vector<Face> faces;
    std::vector<Loop> loops;
    std::vector<Coedge> coedges;
    std::vector<Edge> edges;
    std::vector<Vertex> vertices;
    std::vector<Surface> surfaces;
    std::vector<Curve> curves;
    //! The length unit, in millimetres, and the distance below which two
    //! points are one, from the header.
    double unitsInMillimetres = 1.0;
    double absoluteTolerance = 1e-6;
};

} // namespace morva
