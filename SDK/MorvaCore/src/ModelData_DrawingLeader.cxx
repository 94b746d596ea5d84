/*
 * Keeps a leader's arrow, sign, landing flag, text and three curve sets in DrawingLeaderImpl,
 * behind the ModelData_DrawingLeader handle. Setters write straight to that implementation and are
 * ignored when there is none. Getters then fall back to a new leader's starting values for the
 * arrow, sign and landing, and to sets built from an empty element for the geometry. A visitor
 * receives a typed handle made from the implementation's own shared pointer.
 */
#include "ModelData_DrawingLeader.hxx"

#include "ModelData_DrawingElementVisitor.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

namespace {

class DrawingLeaderImpl : public ModelData_DrawingElementImpl
{
public:
    std::size_t TypeId() const noexcept override { return ModelData_DrawingLeader::GetTypeId(); }

    // The visitor gets a ModelData_DrawingLeader, so its overload is chosen by that static type.
    // The self argument must be the pointer that owns this object, as the cast does not check.
    void Accept(ModelData_DrawingElementVisitor& visitor,
                const std::shared_ptr<ModelData_BaseObjectImpl>& self) override
    {
        ModelData_DrawingLeader element{ModelData_DrawingElement(
            std::static_pointer_cast<ModelData_DrawingElementImpl>(self))};
        visitor(element);
    }

    ModelData_DrawingArrowType myArrow = ModelData_DAT_ClosedFilled;
    ModelData_DrawingLeader::SignType mySign = ModelData_DrawingLeader::NoSign;
    bool myHasLanding = false;
    ModelData_DrawingCurveSet myBranches;
    ModelData_DrawingCurveSet myContents;
    ModelData_DrawingCurveSet myAdditional;
    // Starts from nullptr, since the default constructor of ModelData_DrawingText would allocate
    // an empty text.
    ModelData_DrawingText myText{nullptr};
};

// Marks the answer of a leader without an implementation, as against the default-constructed sets
// held by a real one.
ModelData_DrawingCurveSet NullCurveSet()
{
    return ModelData_DrawingCurveSet(ModelData_DrawingElement());
}

} // namespace

ModelData_DrawingLeader::ModelData_DrawingLeader()
    : ModelData_DrawingElement(std::make_shared<DrawingLeaderImpl>())
{
}

ModelData_DrawingLeader::ModelData_DrawingLeader(const ModelData_DrawingElement& element)
{
    AssignIfKind(element, GetTypeId());
}

ModelData_DrawingArrowType ModelData_DrawingLeader::Arrow() const
{
    const auto* impl = ImplAs<DrawingLeaderImpl>();
    return impl ? impl->myArrow : ModelData_DAT_ClosedFilled;
}

void ModelData_DrawingLeader::SetArrow(ModelData_DrawingArrowType arrow)
{
    if (auto* impl = ImplAs<DrawingLeaderImpl>()) {
        impl->myArrow = arrow;
    }
}

ModelData_DrawingLeader::SignType ModelData_DrawingLeader::Sign() const
{
    const auto* impl = ImplAs<DrawingLeaderImpl>();
    return impl ? impl->mySign : NoSign;
}

void ModelData_DrawingLeader::SetSign(SignType sign)
{
    if (auto* impl = ImplAs<DrawingLeaderImpl>()) {
        impl->mySign = sign;
    }
}

bool ModelData_DrawingLeader::HasLanding() const
{
    const auto* impl = ImplAs<DrawingLeaderImpl>();
    return impl && impl->myHasLanding;
}

void ModelData_DrawingLeader::SetHasLanding(bool hasLanding)
{
    if (auto* impl = ImplAs<DrawingLeaderImpl>()) {
        impl->myHasLanding = hasLanding;
    }
}

ModelData_DrawingCurveSet ModelData_DrawingLeader::Branches() const
{
    const auto* impl = ImplAs<DrawingLeaderImpl>();
    return impl ? impl->myBranches : NullCurveSet();
}

ModelData_DrawingCurveSet ModelData_DrawingLeader::ContentsGeometry() const
{
    const auto* impl = ImplAs<DrawingLeaderImpl>();
    return impl ? impl->myContents : NullCurveSet();
}

ModelData_DrawingCurveSet ModelData_DrawingLeader::AdditionalGeometry() const
{
    const auto* impl = ImplAs<DrawingLeaderImpl>();
    return impl ? impl->myAdditional : NullCurveSet();
}

ModelData_DrawingText ModelData_DrawingLeader::Text() const
{
    const auto* impl = ImplAs<DrawingLeaderImpl>();
    return impl ? impl->myText : ModelData_DrawingText(nullptr);
}

// The text is stored without a null test, so passing a null text clears the earlier one.
void ModelData_DrawingLeader::SetText(const ModelData_DrawingText& text)
{
    if (auto* impl = ImplAs<DrawingLeaderImpl>()) {
        impl->myText = text;
    }
}

std::size_t ModelData_DrawingLeader::GetTypeId() noexcept
{
    return ModelData_TypeIds::Leader;
}

ModelData_DrawingLeader::~ModelData_DrawingLeader() = default;

} // namespace morva
