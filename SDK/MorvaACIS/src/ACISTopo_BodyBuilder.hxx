// The shapes of the bodies of decoded ACIS data: per lump, its closed shells
// as one solid and each open shell as a sheet (a face when it is one face),
// healed (parameter curves, seams where a periodic surface needs one, the
// degenerate edges of apexes and poles) and placed by the body's transform
// and the length scale. A face whose surface, or one of whose edges, cannot
// be built is left out and the rest of its body kept; what was left out is
// counted by kind.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "ACISBase_BodyData.hxx"
#include "ACISTopo_EdgeBuilder.hxx"

namespace morva {

class ACISTopo_BodyBuilder
{
public:
    //! What was left out, of one kind (the type of the surface or curve that
    //! could not be built, or "face" and "lump" for their topology): how many
    //! faces (lumps), and the first reason.
    struct LeftOut
    {
        std::size_t count = 0;
        std::string reason;
    };

    explicit ACISTopo_BodyBuilder(const ACISBase_BodyData& data);

    //! The shapes of body `index`, one per lump that gave one. Empty, with
    //! Failure set, when the body cannot be placed.
    std::vector<TopoDS_Shape> Build(std::size_t index, double lengthScale);

    const std::string& Failure() const noexcept { return myFailure; }
    //! By the kind of what could not be built.
    const std::map<std::string, LeftOut>& LeftOuts() const noexcept { return myLeftOuts; }

private:
    TopoDS_Face Face(int index);
    TopoDS_Shape Lump(int index);
    //! Every edge on a curve is used twice by the faces of the shell.
    bool IsClosed(const ACISBase_BodyData::Shell& shell) const;
    void Leave(const std::string& kind, const std::string& reason);

    const ACISBase_BodyData& myData;
    double myTolerance;
    ACISTopo_EdgeBuilder myEdges;
    std::string myFailure;
    std::map<std::string, LeftOut> myLeftOuts;
};

} // namespace morva
