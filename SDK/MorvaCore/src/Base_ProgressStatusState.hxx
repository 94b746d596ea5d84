// Shared state behind Base_ProgressStatus copies (private to the library).
#pragma once

#include <atomic>

#include "Base_ProgressStatus.hxx"

namespace morva {

struct Base_ProgressStatus::State
{
    std::atomic<bool> canceled{false};
    double value = 0.0;
    Base_ProgressScope* current = nullptr;
    Observer observer;

    void SetValue(double v)
    {
        if (v > 100.0) {
            v = 100.0;
        }
        if (v > value) {
            value = v;
            if (observer) {
                observer(value);
            }
        }
    }
};

} // namespace morva
