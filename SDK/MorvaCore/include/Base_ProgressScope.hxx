// A part of an operation's progress. A scope made on a status nests inside
// the scope currently open on that status (or covers the status itself when
// none is open); a scope made on a parent scope takes `weight` units of the
// parent's range, or all that is left of it when the weight is negative.
// Ending a scope completes it and advances its parent by its weight.
#pragma once

#include "Base_Macros.hxx"
#include "Base_NoCopy.hxx"
#include "Base_ProgressStatus.hxx"

namespace morva {

class MORVACORE_EXPORT Base_ProgressScope : public Base_NoCopy, public Base_NoAssignment
{
public:
    explicit Base_ProgressScope(Base_ProgressStatus& status, double weight = -1.0);
    explicit Base_ProgressScope(Base_ProgressScope& parent, double weight = -1.0);
    ~Base_ProgressScope();

    //! Sets the range in which this scope counts its steps (default [0, 100]).
    void SetRange(double min, double max);
    //! Moves the position forward by steps, within the range.
    void Increment(double steps = 1.0);
    //! Position within the range.
    double Position() const noexcept { return myPosition; }
    double RangeMin() const noexcept { return myMin; }
    double RangeMax() const noexcept { return myMax; }

    bool WasCanceled() const noexcept;
    Base_ProgressStatus& Status() noexcept { return myStatus; }

private:
    void Attach(Base_ProgressScope* parent, double weight);
    void Publish();

    Base_ProgressStatus myStatus;
    Base_ProgressScope* myParent = nullptr;
    Base_ProgressScope* myPreviousCurrent = nullptr;
    double myWeight = 0.0;
    double myMin = 0.0;
    double myMax = 100.0;
    double myPosition = 0.0;
    double myAbsBegin = 0.0; //!< status value at the start of the range
    double myAbsSpan = 0.0;  //!< status units the whole range stands for
};

} // namespace morva
