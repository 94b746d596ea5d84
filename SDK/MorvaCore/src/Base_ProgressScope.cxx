#include "Base_ProgressScope.hxx"

#include <algorithm>

#include "Base_ProgressStatusState.hxx"

namespace morva {

Base_ProgressScope::Base_ProgressScope(Base_ProgressStatus& status, double weight) : myStatus(status)
{
    Attach(myStatus.myState->current, weight);
}

Base_ProgressScope::Base_ProgressScope(Base_ProgressScope& parent, double weight) : myStatus(parent.myStatus)
{
    Attach(&parent, weight);
}

void Base_ProgressScope::Attach(Base_ProgressScope* parent, double weight)
{
    auto& state = *myStatus.myState;
    myParent = parent;
    if (parent) {
        const double left = std::max(0.0, parent->myMax - parent->myPosition);
        myWeight = weight < 0.0 ? left : std::min(weight, left);
        const double unit = parent->myMax > parent->myMin ? parent->myAbsSpan / (parent->myMax - parent->myMin) : 0.0;
        myAbsBegin = parent->myAbsBegin + (parent->myPosition - parent->myMin) * unit;
        myAbsSpan = myWeight * unit;
    } else {
        const double left = std::max(0.0, 100.0 - state.value);
        myWeight = weight < 0.0 ? left : std::min(weight, left);
        myAbsBegin = state.value;
        myAbsSpan = myWeight;
    }
    myPreviousCurrent = state.current;
    state.current = this;
}

Base_ProgressScope::~Base_ProgressScope()
{
    myPosition = myMax;
    Publish();
    auto& state = *myStatus.myState;
    if (state.current == this) {
        state.current = myPreviousCurrent;
    }
    if (myParent) {
        myParent->Increment(myWeight);
    }
}

void Base_ProgressScope::SetRange(double min, double max)
{
    myMin = min;
    myMax = std::max(min, max);
    myPosition = min;
}

void Base_ProgressScope::Increment(double steps)
{
    myPosition = std::min(myMax, myPosition + steps);
    Publish();
}

bool Base_ProgressScope::WasCanceled() const noexcept
{
    return myStatus.WasCanceled();
}

void Base_ProgressScope::Publish()
{
    const double span = myMax - myMin;
    const double fraction = span > 0.0 ? (myPosition - myMin) / span : 1.0;
    myStatus.myState->SetValue(myAbsBegin + fraction * myAbsSpan);
}

} // namespace morva
