// A library of the SDK that is loaded when it is first needed rather than
// with the program. The B-rep builders link Open CASCADE's modelling
// libraries, whose loading and binding cost more than reading a small
// drawing; a program that never builds B-rep never loads them. The library
// is looked for in the folder of the library that asks for it (where the
// build and the installation put the SDK's libraries), then on the loader's
// search path. Once loaded it stays for the life of the process.
#pragma once

#include <mutex>
#include <string>

#include "Base_Macros.hxx"
#include "Base_NoCopy.hxx"

namespace morva {

class MORVACORE_EXPORT Base_LazyLibrary : public Base_NoCopy, public Base_NoAssignment
{
public:
    //! fileName: the library's file name; anchor: any address inside the
    //! library that asks for it.
    Base_LazyLibrary(const char* fileName, const void* anchor) noexcept;

    //! The address of an entry point of the library, which the first call
    //! loads (once, whichever threads ask); null when the library or the
    //! entry point is not to be had. The first failure is logged (level 4),
    //! saying what cannot be built without the library.
    void* Symbol(const char* name);

    //! Why the library or the last entry point asked for is not to be had;
    //! empty while nothing failed.
    std::string Error() const;

private:
    void Load();
    void Fail(const std::string& reason);

    const char* myFileName;
    const void* myAnchor;
    std::once_flag myLoaded;
    void* myHandle = nullptr;
    mutable std::mutex myErrorLock;
    std::string myError;
    bool myLogged = false;
};

} // namespace morva
