// A library of the SDK that is loaded when it is first needed rather than
// with the program. The B-rep builders link Open CASCADE's modelling
// libraries, whose loading and binding cost more than reading a small
// drawing; a program that never builds B-rep never loads them. The library
// is looked for in the folder of the library that asks for it (where the
// build and the installation put the SDK's libraries), then on the loader's
// search path. Once loaded it stays for the life of the process.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "Base_Macros.hxx"
#include "Base_NoCopy.hxx"

namespace morva {

class MORVACORE_EXPORT Base_LazyLibrary : public Base_NoCopy, public Base_NoAssignment
{
public:
    //! fileName: the library's file name; anchor: any address inside the
    //! library that asks for it; leftOut: what is left out without it, for
    //! the log.
    Base_LazyLibrary(const char* fileName, const void* anchor,
                     const char* leftOut = "the B-rep it builds") noexcept;

    //! The address of an entry point of the library, which the first call
    //! loads (once, whichever threads ask); null when the library or the
    //! entry point is not to be had. The first failure is logged (level 4),
    //! saying what cannot be built without the library.
    void* Symbol(const char* name);

    //! Symbol as a pointer to the function it is.
    template <typename Function>
    Function Entry(const char* name)
    {
        return reinterpret_cast<Function>(Symbol(name));
    }

    //! Whether the library and the libraries it brings are to be bound to
    //! their own dependencies before the program's (RTLD_DEEPBIND), which
    //! spares the loader a search through every library of the program for
    //! each of their symbols: for a program that replaces none of the C
    //! library's or the C++ runtime's functions (no allocator of its own,
    //! no sanitizer). Off unless set; it counts for a load not yet begun.
    void SetOwnBindingsFirst(bool ownBindingsFirst) noexcept;

    //! Why the library or the last entry point asked for is not to be had;
    //! empty while nothing failed.
    std::string Error() const;

private:
    void Load();
    void Fail(const std::string& reason);

    const char* myFileName;
    const void* myAnchor;
    const char* myLeftOut;
    std::once_flag myLoaded;
    std::atomic<int> myExtraMode{0};
    void* myHandle = nullptr;
    mutable std::mutex myErrorLock;
    std::string myError;
    bool myLogged = false;
};

} // namespace morva
