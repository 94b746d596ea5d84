// Entry points of the C# wrappers of DWG_Reader and DWG_ReaderParameters.
// The wrappers call them through platform invoke: objects cross as raw
// pointers that the wrapper owns and hands back to the matching delete, and
// errors are reported through the exception callbacks that the wrapper
// registers before any other call. The callbacks only record the exception;
// the wrapper raises it when the entry point has returned.
//
// No entry point lets a C++ exception or a null pointer reach the caller's
// side: a null object gives the null-reference or argument-null callback, an
// allocation failure the out-of-memory callback, and when the callback
// needed was never registered the error is logged and the call does nothing
// (a pointer result is null).

#include <exception>
#include <new>
#include <string>

#include <Base_Logger.hxx>

#include "DWGExport_BindingObjects.hxx"
#include "DWG_Export.hxx"
#include "DWG_Reader.hxx"
#include "DWG_ReaderParameters.hxx"

#if defined(_WIN32)
#  define DWGEXPORT_CSHARP_CALL __stdcall
#else
#  define DWGEXPORT_CSHARP_CALL
#endif

using morva::DWG_Reader;
using morva::DWG_ReaderParameters;
using morva::internal::DWGExport_BindingObjects;

namespace {

using ExceptionCallback = void(DWGEXPORT_CSHARP_CALL*)(const char* message);
using ArgumentExceptionCallback = void(DWGEXPORT_CSHARP_CALL*)(const char* message, const char* parameterName);
using StringCallback = char*(DWGEXPORT_CSHARP_CALL*)(const char* text);

// The exceptions of the wrapper side, in the order of their registration.
enum ExceptionKind
{
    kApplicationException,
    kArithmeticException,
    kDivideByZeroException,
    kIndexOutOfRangeException,
    kInvalidCastException,
    kInvalidOperationException,
    kIOException,
    kNullReferenceException,
    kOutOfMemoryException,
    kOverflowException,
    kSystemException,
    kExceptionKinds
};

enum ArgumentExceptionKind
{
    kArgumentException,
    kArgumentNullException,
    kArgumentOutOfRangeException,
    kArgumentExceptionKinds
};

// Process-wide; the wrapper registers them once, before any other call.
ExceptionCallback theExceptionCallbacks[kExceptionKinds] = {};
ArgumentExceptionCallback theArgumentCallbacks[kArgumentExceptionKinds] = {};

constexpr const char* kNullReader = "morva::DWG_Reader * is null";
constexpr const char* kNullParameters = "morva::DWG_ReaderParameters & is null";

void LogUnreported(const char* message)
{
    morva::Base_Logger& logger = morva::Base_Logger::GlobalInstance();
    if (logger.CanAccept(morva::Base_Logger::Error)) {
        logger.ForcedLog(morva::Base_Logger::Error,
                         morva::Base_UTF16String(std::string("C# entry point: ") + message
                                                 + " (no exception callback is registered)"),
                         MORVA_SOURCE_LOCATION);
    }
}

void Raise(ExceptionKind kind, const char* message)
{
    if (ExceptionCallback callback = theExceptionCallbacks[kind]) {
        callback(message);
    } else {
        LogUnreported(message);
    }
}

void RaiseArgument(ArgumentExceptionKind kind, const char* message, const char* parameterName)
{
    if (ArgumentExceptionCallback callback = theArgumentCallbacks[kind]) {
        callback(message, parameterName);
    } else {
        LogUnreported(message);
    }
}

// Runs body; a C++ exception becomes the matching callback and the result
// failed.
template <typename Result, typename Body>
Result Guarded(Result failed, Body body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc& e) {
        Raise(kOutOfMemoryException, e.what());
    } catch (const std::exception& e) {
        Raise(kApplicationException, e.what());
    } catch (...) {
        Raise(kApplicationException, "unknown C++ exception");
    }
    return failed;
}

} // namespace

extern "C" {

MORVADWG_EXPORT void DWGEXPORT_CSHARP_CALL SWIGRegisterExceptionCallbacks_MorvaDWG(
    ExceptionCallback application, ExceptionCallback arithmetic, ExceptionCallback divideByZero,
    ExceptionCallback indexOutOfRange, ExceptionCallback invalidCast, ExceptionCallback invalidOperation,
    ExceptionCallback io, ExceptionCallback nullReference, ExceptionCallback outOfMemory, ExceptionCallback overflow,
    ExceptionCallback system)
{
    theExceptionCallbacks[kApplicationException] = application;
    theExceptionCallbacks[kArithmeticException] = arithmetic;
    theExceptionCallbacks[kDivideByZeroException] = divideByZero;
    theExceptionCallbacks[kIndexOutOfRangeException] = indexOutOfRange;
    theExceptionCallbacks[kInvalidCastException] = invalidCast;
    theExceptionCallbacks[kInvalidOperationException] = invalidOperation;
    theExceptionCallbacks[kIOException] = io;
    theExceptionCallbacks[kNullReferenceException] = nullReference;
    theExceptionCallbacks[kOutOfMemoryException] = outOfMemory;
    theExceptionCallbacks[kOverflowException] = overflow;
    theExceptionCallbacks[kSystemException] = system;
}

MORVADWG_EXPORT void DWGEXPORT_CSHARP_CALL SWIGRegisterExceptionArgumentCallbacks_MorvaDWG(
    ArgumentExceptionCallback argument, ArgumentExceptionCallback argumentNull,
    ArgumentExceptionCallback argumentOutOfRange)
{
    theArgumentCallbacks[kArgumentException] = argument;
    theArgumentCallbacks[kArgumentNullException] = argumentNull;
    theArgumentCallbacks[kArgumentOutOfRangeException] = argumentOutOfRange;
}

// No entry point returns a string, so the string callback is not kept.
MORVADWG_EXPORT void DWGEXPORT_CSHARP_CALL SWIGRegisterStringCallback_MorvaDWG(StringCallback /*callback*/) {}

MORVADWG_EXPORT void* DWGEXPORT_CSHARP_CALL CSharp_morva_new_DWG_ReaderParameters()
{
    return Guarded<void*>(nullptr, [] { return DWGExport_BindingObjects::NewParameters(); });
}

MORVADWG_EXPORT void DWGEXPORT_CSHARP_CALL CSharp_morva_delete_DWG_ReaderParameters(void* parameters)
{
    DWGExport_BindingObjects::DeleteParameters(static_cast<DWG_ReaderParameters*>(parameters));
}

MORVADWG_EXPORT void* DWGEXPORT_CSHARP_CALL CSharp_morva_new_DWG_Reader()
{
    return Guarded<void*>(nullptr, [] { return DWGExport_BindingObjects::NewReader(); });
}

MORVADWG_EXPORT void* DWGEXPORT_CSHARP_CALL CSharp_morva_DWG_Reader_Parameters(void* reader)
{
    if (!reader) {
        Raise(kNullReferenceException, kNullReader);
        return nullptr;
    }
    return Guarded<void*>(nullptr, [reader] {
        return DWGExport_BindingObjects::ShareParameters(static_cast<DWG_Reader*>(reader)->Parameters());
    });
}

MORVADWG_EXPORT void DWGEXPORT_CSHARP_CALL CSharp_morva_DWG_Reader_SetParameters(void* reader, void* parameters)
{
    if (!parameters) {
        RaiseArgument(kArgumentNullException, kNullParameters, nullptr);
        return;
    }
    if (!reader) {
        Raise(kNullReferenceException, kNullReader);
        return;
    }
    static_cast<DWG_Reader*>(reader)->Parameters() = *static_cast<DWG_ReaderParameters*>(parameters);
}

MORVADWG_EXPORT void DWGEXPORT_CSHARP_CALL CSharp_morva_delete_DWG_Reader(void* reader)
{
    DWGExport_BindingObjects::DeleteReader(static_cast<DWG_Reader*>(reader));
}

MORVADWG_EXPORT void* DWGEXPORT_CSHARP_CALL CSharp_morva_DWG_Reader_SWIGUpcast(void* reader)
{
    return static_cast<morva::Base_Reader*>(static_cast<DWG_Reader*>(reader));
}

MORVADWG_EXPORT void* DWGEXPORT_CSHARP_CALL CSharp_morva_DWG_ReaderParameters_SWIGUpcast(void* parameters)
{
    return static_cast<morva::Base_ReaderParameters*>(static_cast<DWG_ReaderParameters*>(parameters));
}

} // extern "C"
