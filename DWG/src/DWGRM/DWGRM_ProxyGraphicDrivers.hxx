// The readers of the proxy-graphics records, one per kind of command. The
// command data is raw and little-endian: RL 32-bit integers, RD doubles, RS
// 16-bit units, RC bytes, 3RD points. Each Read gets a reader that ends
// where its command ends.
#pragma once

#include <Base_UTF16String.hxx>

#include "DWGRM_ProxyGraphicTypedDriver.hxx"
#include "DWGSchema_ProxyGraphicCircle.hxx"
#include "DWGSchema_ProxyGraphicCircularArc.hxx"
#include "DWGSchema_ProxyGraphicPolygon.hxx"
#include "DWGSchema_ProxyGraphicPolyline.hxx"
#include "DWGSchema_ProxyGraphicPolylineWithNormal.hxx"
#include "DWGSchema_ProxyGraphicPopModelXForm.hxx"
#include "DWGSchema_ProxyGraphicPushModelXForm.hxx"
#include "DWGSchema_ProxyGraphicSubentColor.hxx"
#include "DWGSchema_ProxyGraphicSubentFillOn.hxx"
#include "DWGSchema_ProxyGraphicSubentLayer.hxx"
#include "DWGSchema_ProxyGraphicSubentLineType.hxx"
#include "DWGSchema_ProxyGraphicSubentLineWeight.hxx"
#include "DWGSchema_ProxyGraphicSubentMarker.hxx"
#include "DWGSchema_ProxyGraphicSubentThickness.hxx"
#include "DWGSchema_ProxyGraphicSubentTrueColor.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText2.hxx"
#include "DWGSchema_ProxyGraphicUnknownEntity.hxx"

namespace morva::internal {

//! A text of the text records: 16-bit units up to and including the first
//! zero unit (kept as the text's last unit), then zero bytes to the next
//! multiple of four bytes.
Base_UTF16String ReadProxyGraphicText(DWGRM_BitViewReader& reader);

//! RL count, then that many 3RD points: the read of polylines and polygons.
template <typename Schema>
class DWGRM_ProxyGraphicPointListDriver : public DWGRM_ProxyGraphicTypedDriver<Schema>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

//! One RL value: the read of the colour, layer, line-type, marker and
//! line-weight records.
template <typename Schema>
class DWGRM_ProxyGraphicSubentValueDriver : public DWGRM_ProxyGraphicTypedDriver<Schema>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicCircleDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicCircle>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicCircularArcDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicCircularArc>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicPolylineDriver : public DWGRM_ProxyGraphicPointListDriver<DWGSchema_ProxyGraphicPolyline>
{
};

class DWGRM_ProxyGraphicPolygonDriver : public DWGRM_ProxyGraphicPointListDriver<DWGSchema_ProxyGraphicPolygon>
{
};

class DWGRM_ProxyGraphicSubentColorDriver : public DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentColor>
{
};

class DWGRM_ProxyGraphicSubentLayerDriver : public DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentLayer>
{
};

class DWGRM_ProxyGraphicSubentLineTypeDriver : public DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentLineType>
{
};

class DWGRM_ProxyGraphicSubentMarkerDriver : public DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentMarker>
{
};

class DWGRM_ProxyGraphicSubentFillOnDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicSubentFillOn>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicSubentTrueColorDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicSubentTrueColor>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicSubentLineWeightDriver : public DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentLineWeight>
{
};

class DWGRM_ProxyGraphicSubentThicknessDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicSubentThickness>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicPushModelXFormDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicPushModelXForm>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicPopModelXFormDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicPopModelXForm>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicPolylineWithNormalDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicPolylineWithNormal>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicUnicodeTextDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicUnicodeText>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

class DWGRM_ProxyGraphicUnicodeText2Driver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicUnicodeText2>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

//! Creates the record of a command that no other driver reads; the command
//! parser fills in its opcode and bytes.
class DWGRM_ProxyGraphicUnknownEntityDriver : public DWGRM_ProxyGraphicTypedDriver<DWGSchema_ProxyGraphicUnknownEntity>
{
public:
    void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
