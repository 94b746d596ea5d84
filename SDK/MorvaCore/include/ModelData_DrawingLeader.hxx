// A leader of a drawing: branches (the leader lines, ending at the arrow),
// the contents geometry (the landing), further geometry of its own, an
// arrowhead, a sign and an optional text.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingArrowType.hxx"
#include "ModelData_DrawingCurveSet.hxx"
#include "ModelData_DrawingElement.hxx"
#include "ModelData_DrawingText.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingLeader : public ModelData_DrawingElement
{
public:
    enum SignType : int
    {
        NoSign = 0
    };

    //! A leader without geometry: closed filled arrow, no sign, no landing,
    //! no text.
    ModelData_DrawingLeader();
    //! A null leader.
    explicit ModelData_DrawingLeader(std::nullptr_t) {}
    //! The element as a leader; null when it is of another kind.
    explicit ModelData_DrawingLeader(const ModelData_DrawingElement& element);
    ~ModelData_DrawingLeader() override;

    //! Setters do nothing on a null leader; getters give the defaults.
    ModelData_DrawingArrowType Arrow() const;
    void SetArrow(ModelData_DrawingArrowType arrow);
    SignType Sign() const;
    void SetSign(SignType sign);
    bool HasLanding() const;
    void SetHasLanding(bool hasLanding);

    //! The leader's curve sets (handles to them: curves added reach the
    //! leader); null sets for a null leader.
    ModelData_DrawingCurveSet Branches() const;
    ModelData_DrawingCurveSet ContentsGeometry() const;
    ModelData_DrawingCurveSet AdditionalGeometry() const;

    //! Null until one is set.
    ModelData_DrawingText Text() const;
    void SetText(const ModelData_DrawingText& text);

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
