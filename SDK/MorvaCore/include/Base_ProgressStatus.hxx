// Progress of a long operation as the caller sees it: a value from 0 to 100
// and a cancel request. Copies share one state.
#pragma once

#include <functional>
#include <memory>

#include "Base_Macros.hxx"

namespace morva {

class Base_ProgressScope;

class MORVACORE_EXPORT Base_ProgressStatus
{
public:
    //! Called with the new value whenever the value changes.
    using Observer = std::function<void(double)>;

    Base_ProgressStatus();

    //! Whether the caller asked the operation to stop.
    bool WasCanceled() const noexcept;
    //! Asks every holder of this state to stop.
    void Cancel() noexcept;
    //! Progress from 0 to 100.
    double Value() const noexcept;
    void SetObserver(Observer observer);

private:
    friend class Base_ProgressScope;
    struct State;
    std::shared_ptr<State> myState;
};

} // namespace morva
