#include "Base_LazyLibrary.hxx"

#include <dlfcn.h>

#include "Base_Logger.hxx"

namespace morva {

Base_LazyLibrary::Base_LazyLibrary(const char* fileName, const void* anchor, const char* leftOut) noexcept
    : myFileName(fileName), myAnchor(anchor), myLeftOut(leftOut)
{
}

void Base_LazyLibrary::SetOwnBindingsFirst(bool ownBindingsFirst) noexcept
{
    myExtraMode = ownBindingsFirst ? RTLD_DEEPBIND : 0;
}

void Base_LazyLibrary::Load()
{
    const int extraMode = myExtraMode;
    std::string reasons;
    Dl_info info{};
    if (dladdr(myAnchor, &info) != 0 && info.dli_fname) {
        const std::string asking(info.dli_fname);
        const std::size_t slash = asking.rfind('/');
        if (slash != std::string::npos) {
            const std::string beside = asking.substr(0, slash + 1) + myFileName;
            myHandle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL | extraMode);
            if (myHandle) {
                return;
            }
            reasons = dlerror();
        }
    }
    myHandle = dlopen(myFileName, RTLD_NOW | RTLD_LOCAL | extraMode);
    if (!myHandle) {
        const char* reason = dlerror();
        Fail((reasons.empty() ? "" : reasons + "; ") + (reason ? reason : "not found"));
    }
}

void* Base_LazyLibrary::Symbol(const char* name)
{
    std::call_once(myLoaded, [this] { Load(); });
    if (!myHandle) {
        return nullptr;
    }
    void* symbol = dlsym(myHandle, name);
    if (!symbol) {
        Fail(std::string("it has no entry point ") + name);
    }
    return symbol;
}

std::string Base_LazyLibrary::Error() const
{
    std::lock_guard<std::mutex> lock(myErrorLock);
    return myError;
}

void Base_LazyLibrary::Fail(const std::string& reason)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(myErrorLock);
        myError = reason;
        first = !myLogged;
        myLogged = true;
    }
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (first && logger.CanAccept(Base_Logger::Error)) {
        logger.ForcedLog(Base_Logger::Error,
                         Base_UTF16String(std::string("The SDK library ") + myFileName
                                          + " cannot be used, so " + myLeftOut + " is left out: " + reason),
                         MORVA_SOURCE_LOCATION);
    }
}

} // namespace morva
