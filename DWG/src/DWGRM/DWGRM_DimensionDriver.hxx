// The driver layer of the dimension kinds: the data they all share, read
// before each kind's own definition points.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGRM_ObjectDriver.hxx"
#include "DWGSchema_Dimension.hxx"

namespace morva::internal {

class DWGRM_DimensionDriver : public DWGRM_ObjectDriver
{
public:
    //! After the common entity data: the text, placement and measurement of
    //! the dimension, the dimension style (dropped) and the block (null when
    //! its handle names no block header).
    static void ReadCommonDimensionData(DWGRM_ObjectStreams& streams, DWGSchema_Dimension& dimension,
                                        const DWGRM_ObjectReadInfo& info);

protected:
    //! The steps every dimension read begins with: extended data, the
    //! graphics (skipped by their size) and the common dimension data.
    static void ReadDimensionPrelude(DWGRM_ObjectStreams& streams, DWGSchema_Dimension& dimension,
                                     const DWGRM_ObjectReadInfo& info);
    //! The fields of the radius and diameter dimensions, which store the same
    //! layout: two points and the leader length.
    static void ReadRadialFields(DWGRM_BitViewReader& d, DWGBase_Point3d& first, DWGBase_Point3d& second,
                                 double& leaderLength);

    static DWGBase_Point3d Read3d(DWGRM_BitViewReader& d)
    {
        const DWGRM_Point3d p = d.Read3BitDouble();
        return {p.x, p.y, p.z};
    }
};

} // namespace morva::internal
