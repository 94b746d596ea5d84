// The objects that the C# and Java entry points hand to their wrappers as
// raw pointers: made in the SDK's memory, destroyed by the matching delete.
#pragma once

#include "DWG_Reader.hxx"
#include "DWG_ReaderParameters.hxx"

namespace morva::internal {

class DWGExport_BindingObjects
{
public:
    //! A new parameters object of its own. Throws std::bad_alloc.
    static DWG_ReaderParameters* NewParameters();
    //! A new handle sharing the parameters object of source.
    static DWG_ReaderParameters* ShareParameters(const DWG_ReaderParameters& source);
    //! Releases the handle (and the object when it was the last); null is ignored.
    static void DeleteParameters(DWG_ReaderParameters* parameters) noexcept;

    //! A new reader. Throws std::bad_alloc.
    static DWG_Reader* NewReader();
    //! Destroys the reader with its implementation; null is ignored.
    static void DeleteReader(DWG_Reader* reader) noexcept;
};

} // namespace morva::internal
