#include "DWGModelG_StyleResolver.hxx"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>

namespace morva::internal {

namespace {

bool IsLayerZero(const DWGSchema_Layer& layer)
{
    return layer.name.size() == 1 && layer.name[0] == '0';
}

ModelData_Appearance ColorAppearance(const DWGSchema_RGBA& rgba, float alpha)
{
    ModelData_Color color = DWGModelG_StyleResolver::ColorFromRGBA(rgba.r, rgba.g, rgba.b, 255);
    color.SetValue(3, alpha);
    return ModelData_Appearance(color);
}

bool IsOneOfLayerColors(uint32_t kind)
{
    return kind == DWGSchema_FullColor::TrueColor || kind == DWGSchema_FullColor::ColorIndex;
}

float SanitizedAlpha(double value)
{
    if (!std::isfinite(value)) {
        return 1.0f;
    }
    return static_cast<float>(value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value));
}

double Finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// The name every drawing gives its default material, built when first used.
const DWGBase_String& ReservedMaterialName()
{
    static const DWGBase_String theName = [] {
        DWGBase_String name;
        name += 'G';
        name += "lobal";
        return name;
    }();
    return theName;
}

} // namespace

const DWGSchema_Layer* EffectiveLayer(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack)
{
    if (entity.layer && !IsLayerZero(*entity.layer)) {
        return entity.layer;
    }
    for (auto insert = stack.rbegin(); insert != stack.rend(); ++insert) {
        const DWGSchema_Insert* object = insert->get();
        if (object && object->layer && !IsLayerZero(*object->layer)) {
            return object->layer;
        }
    }
    return entity.layer;
}

ModelData_Transformation DWGModelG_StyleResolver::InsertTransformation(const DWGSchema_Insert& insert,
                                                                       double lengthScale)
{
    const DWGBase_Point3d extrusion{Finite(insert.extrusion.x), Finite(insert.extrusion.y),
                                    Finite(insert.extrusion.z)};
    const ModelData_Transformation rotation = OcsRotation(extrusion);
    const double scale = Finite(lengthScale);
    const gp_XYZ translation = rotation.Apply(gp_XYZ(Finite(insert.insertionPoint.x) * scale,
                                                     Finite(insert.insertionPoint.y) * scale,
                                                     Finite(insert.insertionPoint.z) * scale));
    gp_Trsf aboutZ;
    aboutZ.SetRotation(gp::OZ(), Finite(insert.rotation));
    ModelData_Transformation result = rotation * ModelData_Transformation(aboutZ);
    result.SetTranslationPart(translation);

    const double sx = insert.scale.x;
    const double sy = insert.scale.y;
    const double sz = insert.scale.z;
    const bool uniform = std::abs(std::abs(sx) - std::abs(sy)) < 1e-7 && std::abs(std::abs(sy) - std::abs(sz)) < 1e-7;
    // A zero (or vanishing) scale cannot be a placement: it is left out like
    // a negative one.
    if (uniform && sx >= 0.0 && sy >= 0.0 && sz >= 0.0 && std::isfinite(sx) && sx > gp::Resolution()) {
        result.SetScaleFactor(result.ScaleFactor() * sx);
    }
    return result;
}

ModelData_Color DWGModelG_StyleResolver::ColorFromRGBA(int red, int green, int blue, int alpha)
{
    ModelData_Color color;
    color.SetValue(0, static_cast<float>(red / 255.0));
    color.SetValue(1, static_cast<float>(green / 255.0));
    color.SetValue(2, static_cast<float>(blue / 255.0));
    color.SetValue(3, static_cast<float>(alpha / 255.0));
    return color;
}

float DWGModelG_StyleResolver::ResolveTransparency(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack)
{
    switch (entity.color.transparencyKind) {
    case DWGSchema_EntityColor::TransparencyByLayer:
        return 1.0f;
    case DWGSchema_EntityColor::TransparencyByBlock:
        if (!DWGModelG_ByBlockScope::CanGoByBlock(stack)) {
            return 1.0f;
        }
        {
            DWGModelG_ByBlockScope byBlock(stack);
            return ResolveTransparency(byBlock.Insert(), stack);
        }
    case DWGSchema_EntityColor::ExplicitAlpha:
        return static_cast<float>(entity.color.rgba.a / 255.0);
    case DWGSchema_EntityColor::NoTransparency: {
        if (entity.color.kind != DWGSchema_EntityColor::ByLayer) {
            return 1.0f;
        }
        const DWGSchema_Layer* layer = EffectiveLayer(entity, stack);
        if (!layer || layer->layerColor.kind != DWGSchema_FullColor::ColorIndex) {
            return 1.0f;
        }
        const DWGSchema_Material* layerMaterial = layer->layerMaterial;
        if (layerMaterial && !IsReservedMaterial(*layerMaterial)) {
            const float opacity = static_cast<float>(layerMaterial->opacityPercent);
            if (opacity != 1.0f) {
                return SanitizedAlpha(opacity);
            }
        }
        if (entity.material && entity.material->diffuseOverride) {
            return SanitizedAlpha(static_cast<float>(entity.material->opacityPercent));
        }
        return 1.0f;
    }
    default:
        return 1.0f;
    }
}

ModelData_Appearance DWGModelG_StyleResolver::ResolveMaterialByBlock(const DWGSchema_Object& entity,
                                                                     DWGModelG_InsertStack& stack, float alpha)
{
    switch (entity.color.kind) {
    case DWGSchema_EntityColor::ByBlock:
        if (DWGModelG_ByBlockScope::CanGoByBlock(stack)) {
            DWGModelG_ByBlockScope byBlock(stack);
            return ResolveMaterialByBlock(byBlock.Insert(), stack, alpha);
        }
        [[fallthrough]];
    case DWGSchema_EntityColor::ByLayer: {
        const DWGSchema_Layer* layer = EffectiveLayer(entity, stack);
        if (layer && IsOneOfLayerColors(layer->layerColor.kind)) {
            return ColorAppearance(layer->layerColor.rgba, alpha);
        }
        return ModelData_Appearance();
    }
    case DWGSchema_EntityColor::Explicit:
        return ColorAppearance(entity.color.rgba, 1.0f);
    default:
        return ModelData_Appearance();
    }
}

ModelData_Appearance DWGModelG_StyleResolver::MaterialAppearance(const DWGSchema_Object& entity, float alpha,
                                                                 DWGModelG_InsertStack& stack)
{
    const DWGSchema_Layer* layer = EffectiveLayer(entity, stack);
    const uint32_t layerKind = layer ? layer->layerColor.kind : DWGSchema_FullColor::None;
    bool hasColor = true;
    DWGSchema_RGBA color;
    if (entity.color.kind == DWGSchema_EntityColor::Explicit) {
        color = entity.color.rgba;
    } else if (layer && IsOneOfLayerColors(layerKind)) {
        color = layer->layerColor.rgba;
    } else if (layer && entity.color.kind == DWGSchema_EntityColor::ByLayer
               && layerKind == DWGSchema_FullColor::ByLayer) {
        color = layer->layerColor.rgba;
    } else {
        hasColor = false;
    }

    const DWGSchema_Material* material = entity.material;
    if (material && material->diffuseOverride) {
        const auto& channels = material->channelFlags;
        const bool plainChannels = !channels || *channels == 0 || *channels == 16 || *channels == 17
                                   || *channels == 127;
        const bool plainIllumination = material->illuminationModel && *material->illuminationModel == 1;
        if (plainChannels || plainIllumination) {
            const uint32_t diffuse = material->diffuseColor;
            color.r = static_cast<uint8_t>((diffuse >> 16) & 0xFF);
            color.g = static_cast<uint8_t>((diffuse >> 8) & 0xFF);
            color.b = static_cast<uint8_t>(diffuse & 0xFF);
            color.a = 0xFF;
            hasColor = true;
        }
    }

    if (!hasColor) {
        return ModelData_Appearance();
    }
    if (!material) {
        return ColorAppearance(color, alpha);
    }
    const bool opaqueBlack = color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0xFF;
    const bool opaqueWhite = color.r == 0xFF && color.g == 0xFF && color.b == 0xFF && color.a == 0xFF;
    if (!stack.IsEmpty() && (opaqueBlack || opaqueWhite)) {
        return ColorAppearance(color, alpha);
    }
    ModelData_Material result;
    ModelData_Color diffuse = ColorFromRGBA(color.r, color.g, color.b, 255);
    diffuse.SetValue(3, alpha);
    result.SetDiffuseColor(diffuse);
    const double shininess = material->glossFactor * 128.0;
    result.SetShininess(std::isfinite(shininess) ? static_cast<float>(shininess) : 0.0f);
    return ModelData_Appearance(result);
}

ModelData_Appearance DWGModelG_StyleResolver::SurfaceAppearance(const DWGSchema_Object& entity,
                                                                DWGModelG_InsertStack& stack)
{
    const float alpha = ResolveTransparency(entity, stack);
    if (entity.color.kind == DWGSchema_EntityColor::ByBlock && DWGModelG_ByBlockScope::CanGoByBlock(stack)) {
        DWGModelG_ByBlockScope byBlock(stack);
        return ResolveMaterialByBlock(byBlock.Insert(), stack, alpha);
    }
    if (!EffectiveLayer(entity, stack)) {
        return ModelData_Appearance();
    }
    return MaterialAppearance(entity, alpha, stack);
}

ModelData_Appearance DWGModelG_StyleResolver::DrawingAppearance(const DWGSchema_Object& entity,
                                                                DWGModelG_InsertStack& stack)
{
    const float alpha = ResolveTransparency(entity, stack);
    ModelData_Appearance appearance;
    const uint32_t kind = entity.color.kind;
    if (kind == DWGSchema_EntityColor::ByBlock && DWGModelG_ByBlockScope::CanGoByBlock(stack)) {
        DWGModelG_ByBlockScope byBlock(stack);
        appearance = ResolveMaterialByBlock(byBlock.Insert(), stack, alpha);
    } else if (kind == DWGSchema_EntityColor::ByBlock || kind == DWGSchema_EntityColor::ByLayer) {
        appearance = SurfaceAppearance(entity, stack);
    } else {
        appearance = ColorAppearance(entity.color.rgba, alpha);
    }
    // The result may be a repository's stored object: the line properties go
    // on a copy of its content.
    ModelData_Appearance result;
    if (const ModelData_Appearance::Content* content = appearance.Data()) {
        if (content->color) {
            result.Set(*content->color);
        }
        if (content->material) {
            result.Set(*content->material);
        }
    }
    ModelData_LineProperties lines;
    lines.SetWidth(static_cast<float>(ResolveLineWeight(entity, stack)));
    lines.SetPatternCode(ResolveLineType(entity, stack));
    result.Set(lines);
    return result;
}

DWGModelG_StyleResolver::DrawingInputs::DrawingInputs(const DWGSchema_Object& entity) noexcept
    : rgba(entity.color.rgba.Packed()),
      colorKind(entity.color.kind),
      transparencyKind(entity.color.transparencyKind),
      lineTypeMode(entity.lineTypeMode),
      lineWeightKind(entity.lineWeight.kind),
      lineWeightBits(0),
      layer(entity.layer),
      material(entity.material),
      lineType(entity.lineType)
{
    static_assert(sizeof lineWeightBits == sizeof entity.lineWeight.millimetres);
    std::memcpy(&lineWeightBits, &entity.lineWeight.millimetres, sizeof lineWeightBits);
}

bool DWGModelG_StyleResolver::DrawingInputs::operator==(const DrawingInputs& other) const noexcept
{
    return rgba == other.rgba && colorKind == other.colorKind && transparencyKind == other.transparencyKind
           && lineTypeMode == other.lineTypeMode && lineWeightKind == other.lineWeightKind
           && lineWeightBits == other.lineWeightBits && layer == other.layer && material == other.material
           && lineType == other.lineType;
}

ModelData_Appearance DWGModelG_StyleResolver::AppearanceFromRGB(const DWGSchema_Layer& layer)
{
    ModelData_Appearance result = ColorAppearance(layer.layerColor.rgba, 1.0f);
    ModelData_LineProperties lines;
    lines.SetWidth(layer.lineWeight.kind == DWGSchema_LineWeight::Default
                       ? 0.25f
                       : static_cast<float>(layer.lineWeight.millimetres));
    if (layer.layerLineType) {
        lines.SetPatternCode(ClassifyLineType(*layer.layerLineType));
    }
    result.Set(lines);
    return result;
}

uint32_t DWGModelG_StyleResolver::ClassifyLineType(const DWGSchema_LType& lineType)
{
    struct Rule
    {
        const char* texts[5];
        uint32_t code;
    };
    static const Rule theRules[] = {
        {{"Continuous", "CONTINUOUS", "BASIC", "THIN", "REINFORCED"}, 1},
        {{"CENTER2"}, 10},
        {{"CENTER"}, 11},
        {{"AXLED"}, 11},
        {{"DASHDOT", "ISO04", "ISO05", "ISO06"}, 4},
        {{"DASHED", "Dashed", "ISO02", "ISO03"}, 2},
        {{"ISO07"}, 3},
        {{"HIDDEN"}, 12},
        {{"JIS_02"}, 12},
        {{"PHANTOM"}, 13},
        {{"DIVIDE"}, 5},
    };
    // The code depends on the name alone, and a drawing's entities share a
    // few line types: the last name classified on this thread is kept, which
    // spares some twenty searches of it for every entity.
    struct Last
    {
        char name[64];
        std::size_t size; //!< SIZE_MAX while none is kept
        uint32_t code;
    };
    thread_local Last theLast{{}, SIZE_MAX, 0};
    const DWGBase_String& name = lineType.name;
    if (name.size() == theLast.size && std::equal(name.begin(), name.end(), theLast.name)) {
        return theLast.code;
    }
    uint32_t code = ModelData_LineProperties::kSolid;
    for (const Rule& rule : theRules) {
        if (std::any_of(std::begin(rule.texts), std::end(rule.texts),
                        [&](const char* text) { return text && name.find(text) != DWGBase_String::npos; })) {
            code = rule.code;
            break;
        }
    }
    if (name.size() <= sizeof theLast.name) {
        std::copy(name.begin(), name.end(), theLast.name);
        theLast.size = name.size();
        theLast.code = code;
    }
    return code;
}

uint32_t DWGModelG_StyleResolver::ResolveLineType(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack)
{
    switch (entity.lineTypeMode) {
    case DWGSchema_Object::ByBlock:
        if (DWGModelG_ByBlockScope::CanGoByBlock(stack)) {
            DWGModelG_ByBlockScope byBlock(stack);
            return ResolveLineType(byBlock.Insert(), stack);
        }
        if (entity.lineType) {
            return ClassifyLineType(*entity.lineType);
        }
        [[fallthrough]];
    case DWGSchema_Object::ByLayer: {
        const DWGSchema_Layer* layer = EffectiveLayer(entity, stack);
        return layer && layer->layerLineType ? ClassifyLineType(*layer->layerLineType)
                                             : ModelData_LineProperties::kSolid;
    }
    case DWGSchema_Object::Explicit:
        return entity.lineType ? ClassifyLineType(*entity.lineType) : ModelData_LineProperties::kSolid;
    default:
        return ModelData_LineProperties::kSolid;
    }
}

double DWGModelG_StyleResolver::ResolveLineWeight(const DWGSchema_Object& entity, DWGModelG_InsertStack& stack)
{
    switch (entity.lineWeight.kind) {
    case DWGSchema_LineWeight::ByBlock:
        if (DWGModelG_ByBlockScope::CanGoByBlock(stack)) {
            DWGModelG_ByBlockScope byBlock(stack);
            return ResolveLineWeight(byBlock.Insert(), stack);
        }
        return entity.lineWeight.millimetres;
    case DWGSchema_LineWeight::Explicit:
        return entity.lineWeight.millimetres;
    case DWGSchema_LineWeight::ByLayer: {
        const DWGSchema_Layer* layer = EffectiveLayer(entity, stack);
        return layer ? layer->lineWeight.millimetres : 0.25;
    }
    default:
        return 0.25;
    }
}

bool DWGModelG_StyleResolver::IsReservedMaterial(const DWGSchema_Material& material)
{
    return material.materialName == ReservedMaterialName();
}

} // namespace morva::internal
