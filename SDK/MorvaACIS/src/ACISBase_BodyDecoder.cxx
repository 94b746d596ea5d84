#include "ACISBase_BodyDecoder.hxx"

#include <set>
#include <string_view>
#include <utility>

#include "ACISBase_RecordReader.hxx"
#include "ACISBase_SplineReader.hxx"

namespace morva {

namespace {

using Kind = ACISBase_RecordReader::Kind;
using Data = ACISBase_BodyData;

//! From this version every entity record holds, after its attribute
//! pointer, an integer (its history identifier) and, for every entity but
//! attributes and transforms, one more pointer.
constexpr int32_t kEntityIdentifierVersion = 700;
//! Subshells nest; deeper than this is damage.
constexpr int kSubshellDepth = 16;

//! The kind of an entity type: its last part ("plane-surface" is a
//! surface, "tvertex-vertex" a vertex).
std::string_view BaseOf(std::string_view type)
{
    const std::size_t dash = type.rfind('-');
    return dash == std::string_view::npos ? type : type.substr(dash + 1);
}

//! Its first part ("plane" of "plane-surface").
std::string_view LeafOf(std::string_view type)
{
    return type.substr(0, type.find('-'));
}

class Decoder
{
public:
    Decoder(const ACISBase_ParsedData& data, Data& out)
        : myData(data), myOut(out), myFaces(data.records.size(), -1), myLoops(data.records.size(), -1),
          myCoedges(data.records.size(), -1), myEdges(data.records.size(), -1),
          myVertices(data.records.size(), -1), mySurfaces(data.records.size(), -1),
          myCurves(data.records.size(), -1), myShells(data.records.size(), -1), myLumps(data.records.size(), -1)
    {
    }

    bool Run(std::string& error)
    {
        myOut.unitsInMillimetres = myData.unitsInMillimetres;
        myOut.absoluteTolerance = myData.absoluteTolerance;
        for (std::size_t i = 0; i < myData.records.size() && myError.empty(); ++i) {
            const ACISBase_ParsedData::Record& record = myData.records[i];
            if (!record.history && record.type == "body") {
                Body(i);
            }
        }
        error = myError;
        return myError.empty();
    }

private:
    //! Records the first damage found; later decoding stops.
    void Damage(std::string message)
    {
        if (myError.empty()) {
            myError = std::move(message);
        }
    }

    std::string Where(std::size_t record) const
    {
        return "record " + std::to_string(record) + " (\"" + myData.records[record].type + "\")";
    }

    //! The record a pointer names, checked: -1 for none, -2 (with the damage
    //! recorded) for a pointer past the records, into the history or to a
    //! record of another kind.
    int Target(int32_t pointer, std::string_view base, std::size_t from, const char* field)
    {
        if (pointer == -1) {
            return -1;
        }
        const bool inRange = pointer >= 0 && static_cast<std::size_t>(pointer) < myData.records.size();
        if (!inRange || myData.records[static_cast<std::size_t>(pointer)].history
            || BaseOf(myData.records[static_cast<std::size_t>(pointer)].type) != base) {
            Damage("the " + std::string(field) + " pointer $" + std::to_string(pointer) + " of " + Where(from)
                   + (inRange ? " names " + Where(static_cast<std::size_t>(pointer)) : std::string(" names no record"))
                   + ", not a " + std::string(base));
            return -2;
        }
        return pointer;
    }

    //! A reader of an entity record past the values every entity starts
    //! with.
    ACISBase_RecordReader Reader(std::size_t record)
    {
        ACISBase_RecordReader in(myData, record);
        in.Pointer(); // the attributes
        if (myData.version >= kEntityIdentifierVersion) {
            in.Integer();
            in.Pointer();
        }
        return in;
    }

    //! A topology record whose values do not read as its kind's is damage.
    bool Check(const ACISBase_RecordReader& in, std::size_t record)
    {
        if (!in.IsGood()) {
            Damage(Where(record) + " does not hold the values of its kind");
        }
        return in.IsGood() && myError.empty();
    }

    void Body(std::size_t record)
    {
        ACISBase_RecordReader in = Reader(record);
        const int lump = Target(in.Pointer(), "lump", record, "lump");
        in.Pointer(); // the wire
        const int transform = Target(in.Pointer(), "transform", record, "transform");
        if (!Check(in, record)) {
            return;
        }
        Data::Body body;
        if (transform >= 0) {
            body.hasTransform = Transform(static_cast<std::size_t>(transform), body.transform);
        }
        Chain(lump, body.lumps, [this](std::size_t at, int& next) { return Lump(at, next); });
        myOut.bodies.push_back(std::move(body));
    }

    bool Transform(std::size_t record, Data::Transform& transform)
    {
        // A transform has the identifier but not the second pointer.
        ACISBase_RecordReader in(myData, record);
        in.Pointer();
        if (myData.version >= kEntityIdentifierVersion) {
            in.Integer();
        }
        for (auto& row : transform.rows) {
            in.Triple(row);
        }
        in.Triple(transform.translation);
        transform.scale = in.Real();
        return Check(in, record);
    }

    //! Decodes a record of a chain once: a record met again (a chain that
    //! returns to an earlier member, or one that two owners share) ends the
    //! chain.
    static bool FirstVisit(std::vector<int>& decoded, std::size_t record)
    {
        return decoded[record] == -1;
    }

    //! Gives a record its place in its table before what it owns is decoded,
    //! so that a chain that returns to it ends there.
    template <typename T>
    static int Place(std::vector<int>& decoded, std::size_t record, std::vector<T>& table)
    {
        decoded[record] = static_cast<int>(table.size());
        table.emplace_back();
        return decoded[record];
    }

    //! Appends the indices of a chain of records from first, each decoded by
    //! decode (which gives its index, -1 to end, and the next record). The
    //! chain ends at -1, at a record decoded before, or at damage.
    template <typename Decode>
    void Chain(int first, std::vector<int>& indices, Decode decode)
    {
        for (int at = first; at >= 0 && myError.empty();) {
            int next = -1;
            const int index = decode(static_cast<std::size_t>(at), next);
            if (index < 0) {
                return;
            }
            indices.push_back(index);
            at = next;
        }
    }

    int Lump(std::size_t record, int& next)
    {
        if (!FirstVisit(myLumps, record)) {
            return -1;
        }
        ACISBase_RecordReader in = Reader(record);
        next = Target(in.Pointer(), "lump", record, "next lump");
        const int shell = Target(in.Pointer(), "shell", record, "shell");
        if (!Check(in, record)) {
            return -1;
        }
        const int index = Place(myLumps, record, myOut.lumps);
        Data::Lump lump;
        Chain(shell, lump.shells, [this](std::size_t at, int& following) { return Shell(at, following); });
        myOut.lumps[static_cast<std::size_t>(index)] = std::move(lump);
        return index;
    }

    int Shell(std::size_t record, int& next)
    {
        if (!FirstVisit(myShells, record)) {
            return -1;
        }
        ACISBase_RecordReader in = Reader(record);
        next = Target(in.Pointer(), "shell", record, "next shell");
        const int subshell = Target(in.Pointer(), "subshell", record, "subshell");
        const int face = Target(in.Pointer(), "face", record, "face");
        if (!Check(in, record)) {
            return -1;
        }
        const int index = Place(myShells, record, myOut.shells);
        Data::Shell shell;
        FaceChain(face, shell);
        Subshells(subshell, shell, 0);
        myOut.shells[static_cast<std::size_t>(index)] = std::move(shell);
        return index;
    }

    //! The faces of subshells (a shell's faces grouped by region): each
    //! subshell holds faces, subshells below it and the next subshell.
    void Subshells(int first, Data::Shell& shell, int depth)
    {
        for (int at = first; at >= 0 && myError.empty();) {
            const std::size_t record = static_cast<std::size_t>(at);
            if (!mySubshells.insert(record).second || depth > kSubshellDepth) {
                return;
            }
            ACISBase_RecordReader in = Reader(record);
            in.Pointer(); // the parent
            const int next = Target(in.Pointer(), "subshell", record, "next subshell");
            const int child = Target(in.Pointer(), "subshell", record, "child subshell");
            const int face = Target(in.Pointer(), "face", record, "face");
            if (!Check(in, record)) {
                return;
            }
            FaceChain(face, shell);
            Subshells(child, shell, depth + 1);
            at = next;
        }
    }

    void FaceChain(int first, Data::Shell& shell)
    {
        Chain(first, shell.faces, [this](std::size_t at, int& next) { return Face(at, next); });
    }

    int Face(std::size_t record, int& next)
    {
        if (!FirstVisit(myFaces, record)) {
            return -1;
        }
        ACISBase_RecordReader in = Reader(record);
        next = Target(in.Pointer(), "face", record, "next face");
        const int loop = Target(in.Pointer(), "loop", record, "loop");
        in.Pointer(); // the shell
        in.Pointer(); // the subshell
        const int surface = Target(in.Pointer(), "surface", record, "surface");
        Data::Face face;
        face.reversed = in.Logical("reversed", "forward");
        face.doubleSided = in.Logical("double", "single");
        if (!Check(in, record)) {
            return -1;
        }
        const int index = Place(myFaces, record, myOut.faces);
        if (surface >= 0) {
            face.surface = Surface(static_cast<std::size_t>(surface));
        }
        Chain(loop, face.loops, [this](std::size_t at, int& following) { return Loop(at, following); });
        myOut.faces[static_cast<std::size_t>(index)] = std::move(face);
        return index;
    }

    int Loop(std::size_t record, int& next)
    {
        if (!FirstVisit(myLoops, record)) {
            return -1;
        }
        ACISBase_RecordReader in = Reader(record);
        next = Target(in.Pointer(), "loop", record, "next loop");
        const int first = Target(in.Pointer(), "coedge", record, "coedge");
        if (!Check(in, record)) {
            return -1;
        }
        const int index = Place(myLoops, record, myOut.loops);
        // The coedges of a boundary form a ring: the next pointers lead back
        // to the first. A ring that breaks off or runs into itself elsewhere
        // is not closed.
        Data::Loop loop;
        for (int at = first; at >= 0 && myError.empty();) {
            if (myCoedges[static_cast<std::size_t>(at)] != -1) {
                // Back at its first coedge; a first coedge that another
                // loop took makes no ring at all.
                loop.closed = at == first && !loop.coedges.empty();
                break;
            }
            int following = -1;
            const int index = Coedge(static_cast<std::size_t>(at), following);
            if (index < 0) {
                break;
            }
            loop.coedges.push_back(index);
            at = following;
        }
        myOut.loops[static_cast<std::size_t>(index)] = std::move(loop);
        return index;
    }

    int Coedge(std::size_t record, int& next)
    {
        ACISBase_RecordReader in = Reader(record);
        next = Target(in.Pointer(), "coedge", record, "next coedge");
        Target(in.Pointer(), "coedge", record, "previous coedge");
        Target(in.Pointer(), "coedge", record, "partner coedge");
        const int edge = Target(in.Pointer(), "edge", record, "edge");
        Data::Coedge coedge;
        coedge.reversed = in.Logical("reversed", "forward");
        if (!Check(in, record)) {
            return -1;
        }
        const int index = Place(myCoedges, record, myOut.coedges);
        if (edge >= 0) {
            coedge.edge = Edge(static_cast<std::size_t>(edge));
        }
        myOut.coedges[static_cast<std::size_t>(index)] = coedge;
        return index;
    }

    //! A curve parameter after a vertex pointer (from version 500).
    static bool ReadParameter(ACISBase_RecordReader& in, double& parameter)
    {
        const Kind kind = in.PeekKind();
        if (kind == Kind::Real || (in.IsText() && kind == Kind::Integer)) {
            parameter = in.Real();
            return true;
        }
        return false;
    }

    int Edge(std::size_t record)
    {
        if (myEdges[record] != -1) {
            return myEdges[record];
        }
        ACISBase_RecordReader in = Reader(record);
        Data::Edge edge;
        const int start = Target(in.Pointer(), "vertex", record, "start vertex");
        const bool startParameter = ReadParameter(in, edge.startParameter);
        const int end = Target(in.Pointer(), "vertex", record, "end vertex");
        const bool endParameter = ReadParameter(in, edge.endParameter);
        edge.hasParameters = startParameter && endParameter;
        in.Pointer(); // a coedge
        const int curve = Target(in.Pointer(), "curve", record, "curve");
        edge.reversed = in.Logical("reversed", "forward");
        if (!Check(in, record)) {
            return -1;
        }
        const int index = Place(myEdges, record, myOut.edges);
        edge.start = start >= 0 ? Vertex(static_cast<std::size_t>(start)) : -1;
        edge.end = end >= 0 ? Vertex(static_cast<std::size_t>(end)) : -1;
        if (curve >= 0) {
            edge.curve = Curve(static_cast<std::size_t>(curve));
        }
        if ((edge.start < 0 || edge.end < 0) && myError.empty()) {
            Damage(Where(record) + " lacks a vertex");
        }
        myOut.edges[static_cast<std::size_t>(index)] = edge;
        return index;
    }

    int Vertex(std::size_t record)
    {
        if (myVertices[record] != -1) {
            return myVertices[record];
        }
        ACISBase_RecordReader in = Reader(record);
        in.Pointer(); // an edge
        if (in.PeekKind() == Kind::Integer) {
            in.Integer(); // how many edges meet at the vertex, in later versions
        }
        const int point = Target(in.Pointer(), "point", record, "point");
        if (!Check(in, record)) {
            return -1;
        }
        if (point < 0) {
            Damage(Where(record) + " has no point");
            return -1;
        }
        ACISBase_RecordReader at = Reader(static_cast<std::size_t>(point));
        double xyz[3];
        at.Triple(xyz);
        if (!Check(at, static_cast<std::size_t>(point))) {
            return -1;
        }
        myVertices[record] = static_cast<int>(myOut.vertices.size());
        myOut.vertices.push_back({gp_XYZ(xyz[0], xyz[1], xyz[2])});
        return myVertices[record];
    }

    static gp_XYZ XYZ(ACISBase_RecordReader& in)
    {
        double xyz[3];
        in.Triple(xyz);
        return gp_XYZ(xyz[0], xyz[1], xyz[2]);
    }

    int Surface(std::size_t record)
    {
        if (mySurfaces[record] != -1) {
            return mySurfaces[record];
        }
        Data::Surface surface;
        surface.type = myData.records[record].type;
        const std::string_view leaf = LeafOf(surface.type);
        ACISBase_RecordReader in = Reader(record);
        double bound;
        if (leaf == "plane") {
            surface.kind = Data::Surface::Kind::Plane;
            surface.origin = XYZ(in);
            surface.normal = XYZ(in);
            surface.direction = XYZ(in);
        } else if (leaf == "cone") {
            surface.kind = Data::Surface::Kind::Cone;
            surface.origin = XYZ(in);
            surface.normal = XYZ(in);
            surface.direction = XYZ(in);
            surface.ratio = in.Real();
            in.Bound(bound); // the base ellipse's range
            in.Bound(bound);
            surface.sine = in.Real();
            surface.cosine = in.Real();
        } else if (leaf == "sphere") {
            surface.kind = Data::Surface::Kind::Sphere;
            surface.origin = XYZ(in);
            surface.radius = in.Real();
            surface.direction = XYZ(in);
            surface.normal = XYZ(in);
        } else if (leaf == "torus") {
            surface.kind = Data::Surface::Kind::Torus;
            surface.origin = XYZ(in);
            surface.normal = XYZ(in);
            surface.radius = in.Real();
            surface.minorRadius = in.Real();
            surface.direction = XYZ(in);
        } else if (leaf == "spline") {
            surface.kind = Data::Surface::Kind::Spline;
            surface.reversed = in.Logical("reversed", "forward");
            SplineSurface(in, surface);
        } else {
            surface.failure = "a surface of a kind the reader does not build";
        }
        if (!in.IsGood() && surface.failure.empty()) {
            surface.failure = "a record that does not hold the values of its kind";
        }
        if (!surface.failure.empty()) {
            surface.kind = Data::Surface::Kind::Unknown;
        }
        mySurfaces[record] = static_cast<int>(myOut.surfaces.size());
        myOut.surfaces.push_back(std::move(surface));
        return mySurfaces[record];
    }

    int Curve(std::size_t record)
    {
        if (myCurves[record] != -1) {
            return myCurves[record];
        }
        Data::Curve curve;
        curve.type = myData.records[record].type;
        const std::string_view leaf = LeafOf(curve.type);
        ACISBase_RecordReader in = Reader(record);
        if (leaf == "straight") {
            curve.kind = Data::Curve::Kind::Straight;
            curve.origin = XYZ(in);
            curve.direction = XYZ(in);
        } else if (leaf == "ellipse") {
            curve.kind = Data::Curve::Kind::Ellipse;
            curve.origin = XYZ(in);
            curve.normal = XYZ(in);
            curve.direction = XYZ(in);
            curve.ratio = in.Real();
        } else if (leaf == "intcurve") {
            curve.kind = Data::Curve::Kind::Spline;
            curve.reversed = in.Logical("reversed", "forward");
            SplineCurve(in, curve);
        } else {
            curve.failure = "a curve of a kind the reader does not build";
        }
        if (!in.IsGood() && curve.failure.empty()) {
            curve.failure = "a record that does not hold the values of its kind";
        }
        if (!curve.failure.empty()) {
            curve.kind = Data::Curve::Kind::Unknown;
        }
        myCurves[record] = static_cast<int>(myOut.curves.size());
        myOut.curves.push_back(std::move(curve));
        return myCurves[record];
    }

    //! Opens the subtype that holds a spline's definition and follows "ref n"
    //! to the n-th subtype of the data (which is never a reference itself);
    //! names the subtype in type. False (with failure set) when it cannot be
    //! reached.
    bool OpenSubtype(ACISBase_RecordReader& in, std::string& type, std::string& failure)
    {
        in.BeginSubtype();
        if (in.IsGood() && in.PeekWord("ref")) {
            in.Word();
            const int64_t index = in.Integer();
            const std::vector<std::pair<std::size_t, std::size_t>>& subtypes = Subtypes();
            if (!in.IsGood() || index < 0 || static_cast<uint64_t>(index) >= subtypes.size()) {
                failure = "a reference to subtype " + std::to_string(index) + " that the data does not hold";
                return false;
            }
            in = ACISBase_RecordReader(myData, subtypes[static_cast<std::size_t>(index)].first,
                                       subtypes[static_cast<std::size_t>(index)].second);
        }
        type += " " + in.Word();
        return in.IsGood();
    }

    void SplineSurface(ACISBase_RecordReader& in, Data::Surface& surface)
    {
        if (!OpenSubtype(in, surface.type, surface.failure)) {
            return;
        }
        auto spline = std::make_shared<Data::SplineSurface>();
        if (ACISBase_SplineReader::FindSurface(in, *spline, surface.failure)) {
            surface.spline = std::move(spline);
        }
    }

    void SplineCurve(ACISBase_RecordReader& in, Data::Curve& curve)
    {
        if (!OpenSubtype(in, curve.type, curve.failure)) {
            return;
        }
        auto spline = std::make_shared<Data::SplineCurve>();
        if (ACISBase_SplineReader::FindCurve(in, *spline, curve.failure)) {
            curve.spline = std::move(spline);
        }
    }

    //! Where each subtype of the data starts (its record and the byte after
    //! its opening), in the order the data holds them: "ref n" names the
    //! n-th. Found when first asked for.
    const std::vector<std::pair<std::size_t, std::size_t>>& Subtypes()
    {
        if (mySubtypesFound) {
            return mySubtypes;
        }
        mySubtypesFound = true;
        for (std::size_t i = 0; i < myData.records.size(); ++i) {
            if (myData.records[i].history) {
                continue;
            }
            ACISBase_RecordReader in(myData, i);
            while (in.IsGood()) {
                const Kind kind = in.PeekKind();
                if (kind == Kind::End) {
                    break;
                }
                in.Advance();
                if (kind == Kind::SubtypeStart && !in.PeekWord("ref")) {
                    mySubtypes.emplace_back(i, in.Position());
                }
            }
        }
        return mySubtypes;
    }

    const ACISBase_ParsedData& myData;
    Data& myOut;
    std::string myError;
    // The index each decoded record got in its table, by record; -1 until
    // it is decoded.
    std::vector<int> myFaces;
    std::vector<int> myLoops;
    std::vector<int> myCoedges;
    std::vector<int> myEdges;
    std::vector<int> myVertices;
    std::vector<int> mySurfaces;
    std::vector<int> myCurves;
    std::vector<int> myShells;
    std::vector<int> myLumps;
    std::set<std::size_t> mySubshells;
    bool mySubtypesFound = false;
    std::vector<std::pair<std::size_t, std::size_t>> mySubtypes;
};

} // namespace

bool ACISBase_BodyDecoder::Decode(const ACISBase_ParsedData& data, ACISBase_BodyData& body, std::string& error)
{
    Decoder decoder(data, body);
    return decoder.Run(error);
}

} // namespace morva
