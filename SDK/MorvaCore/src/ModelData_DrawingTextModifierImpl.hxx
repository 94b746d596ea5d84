// The shared objects behind the run modifiers of drawing texts: the kind and
// the range, and the value of the concrete kind.
#pragma once

#include <cstddef>

#include "ModelData_BaseObject.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class ModelData_DrawingTextModifierImpl : public ModelData_BaseObjectImpl
{
public:
    ModelData_DrawingTextModifierImpl(ModelData_DrawingTextModifier::ModifierType type, std::size_t begin,
                                      std::size_t end) noexcept
        : myType(type), myBegin(begin), myEnd(end)
    {
    }

    ModelData_DrawingTextModifier::ModifierType Type() const noexcept { return myType; }
    std::size_t Begin() const noexcept { return myBegin; }
    std::size_t End() const noexcept { return myEnd; }
    void SetRange(std::size_t begin, std::size_t end) noexcept
    {
        myBegin = begin;
        myEnd = end;
    }

private:
    ModelData_DrawingTextModifier::ModifierType myType;
    std::size_t myBegin;
    std::size_t myEnd;
};

//! A modifier object with the value of its kind.
template <typename Value>
class ModelData_DrawingTextModifierValueImpl : public ModelData_DrawingTextModifierImpl
{
public:
    ModelData_DrawingTextModifierValueImpl(ModelData_DrawingTextModifier::ModifierType type, std::size_t begin,
                                           std::size_t end, Value value)
        : ModelData_DrawingTextModifierImpl(type, begin, end), myValue(std::move(value))
    {
    }

    Value& Data() noexcept { return myValue; }

private:
    Value myValue;
};

} // namespace morva
