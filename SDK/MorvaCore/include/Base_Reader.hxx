// The reader as callers use it: reads a file, then transfers it into models.
#pragma once

#include "Base_Macros.hxx"
#include "Base_NoCopy.hxx"
#include "Base_Reader_Private.hxx"

namespace morva {

class MORVACORE_EXPORT Base_Reader : public Base_NoCopy, public Base_NoAssignment
{
public:
    //! Takes ownership of impl, which was made with morva_malloc.
    explicit Base_Reader(Base_Reader_Private* impl);
    virtual ~Base_Reader();

    bool ReadFile(const Base_UTF16String& fileName) { return myImpl->ReadFile(fileName); }
    bool Transfer(ModelData_Model& model) { return myImpl->Transfer(model); }

    const Base_ProgressStatus& ProgressStatus() const noexcept { return myImpl->ProgressStatus(); }
    void SetProgressStatus(const Base_ProgressStatus& status) { myImpl->SetProgressStatus(status); }

    Base_Reader_Private* Private() const noexcept { return myImpl; }

private:
    Base_Reader_Private* myImpl;
};

} // namespace morva
