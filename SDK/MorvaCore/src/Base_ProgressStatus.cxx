#include "Base_ProgressStatus.hxx"

#include "Base_ProgressStatusState.hxx"

namespace morva {

Base_ProgressStatus::Base_ProgressStatus() : myState(std::make_shared<State>()) {}

bool Base_ProgressStatus::WasCanceled() const noexcept
{
    return myState->canceled.load(std::memory_order_relaxed);
}

void Base_ProgressStatus::Cancel() noexcept
{
    myState->canceled.store(true, std::memory_order_relaxed);
}

double Base_ProgressStatus::Value() const noexcept
{
    return myState->value;
}

void Base_ProgressStatus::SetObserver(Observer observer)
{
    myState->observer = std::move(observer);
}

} // namespace morva
