// Implementation side of a reader: each format derives its reader from it.
#pragma once

#include <cstdint>
#include <vector>

#include "Base_AnalyticsCollector.hxx"
#include "Base_Macros.hxx"
#include "Base_NoCopy.hxx"
#include "Base_ProgressStatus.hxx"
#include "Base_UTF16String.hxx"
#include "ModelData_Model.hxx"

namespace morva {

class MORVACORE_EXPORT Base_Reader_Private : public Base_NoCopy, public Base_NoAssignment
{
public:
    Base_Reader_Private();
    // Virtual because Base_Reader holds the format's object through a pointer to this base.
    virtual ~Base_Reader_Private();

    virtual bool ReadFile(const Base_UTF16String& fileName) = 0;
    virtual bool Transfer(ModelData_Model& model) = 0;
    virtual float ProgressWeight() const = 0;
    virtual std::vector<uint32_t> CodeList() const = 0;

    Base_ProgressStatus& ProgressStatus() noexcept { return myStatus; }
    const Base_ProgressStatus& ProgressStatus() const noexcept { return myStatus; }
    // Copies of a status share one state, so a Cancel on the caller's status shows up in
    // WasCanceled here. Set it before work starts: a Base_ProgressScope already open holds its own
    // status and keeps reporting to the earlier state.
    void SetProgressStatus(const Base_ProgressStatus& status) { myStatus = status; }
    const Base_AnalyticsContext& AnalyticsContext() const noexcept { return myContext; }

private:
    Base_ProgressStatus myStatus;
    Base_AnalyticsContext myContext;
};

} // namespace morva
