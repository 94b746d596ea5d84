/* Calls the C# entry points of the DWG library exactly as the generated C#
 * wrapper does through platform invoke: the library is loaded by name at run
 * time, objects are opaque pointers, and errors arrive through the exception
 * callbacks, which record a pending exception that the wrapper raises after
 * the call. Usage: CSharpAbiHost path/to/libMorvaDWG.so */

#define _GNU_SOURCE /* RTLD_NEXT */

#include <dlfcn.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "HostSupport.hxx"

/* The callbacks receive plain C strings and return nothing, so an error can only be recorded here
   and looked at once the library call has returned. */
typedef void (*ExceptionCallback)(const char* message);
typedef void (*ArgumentCallback)(const char* message, const char* parameterName);
typedef char* (*StringCallback)(const char* text);

/* Eleven parameters of one type, told apart by position alone. The compiler accepts them in any
   order, so the call in RegisterCallbacks has to keep the library's order. */
typedef void (*RegisterExceptionsFn)(ExceptionCallback, ExceptionCallback, ExceptionCallback, ExceptionCallback,
                                     ExceptionCallback, ExceptionCallback, ExceptionCallback, ExceptionCallback,
                                     ExceptionCallback, ExceptionCallback, ExceptionCallback);
typedef void (*RegisterArgumentsFn)(ArgumentCallback, ArgumentCallback, ArgumentCallback);
typedef void (*RegisterStringFn)(StringCallback);
typedef void* (*NewFn)(void);
typedef void (*DeleteFn)(void*);
typedef void* (*UnaryFn)(void*);
typedef void (*SetParametersFn)(void*, void*);

/* Filled once by LoadEntryPoints before the first test, then only read. No member is null by then,
   since Find ends the program when a symbol is missing. */
static struct
{
    RegisterExceptionsFn registerExceptions;
    RegisterArgumentsFn registerArguments;
    RegisterStringFn registerString;
    NewFn newParameters;
    DeleteFn deleteParameters;
    NewFn newReader;
    DeleteFn deleteReader;
    UnaryFn readerParameters;
    SetParametersFn setParameters;
    UnaryFn readerUpcast;
    UnaryFn parametersUpcast;
} api;

/* The pending exception, as the wrapper's callbacks keep it. */
static const char* pendingKind = NULL;
/* Meaningful only while pendingKind is set. Messages of more than 255 characters are cut off, so a
   longer expected text could not match in TakePending. */
static char pendingMessage[256];
/* Written by the argument callbacks and not reset by TakePending, so a test that reads it has to
   give it a known value first. */
static int pendingHasParameterName = 0;

/* The kind is a string literal made by the macros, so keeping the pointer is enough. The message
   is copied, so it does not matter how long the caller's buffer lives. A second error before
   TakePending overwrites the first. */
static void Pend(const char* kind, const char* message)
{
    pendingKind = kind;
    snprintf(pendingMessage, sizeof pendingMessage, "%s", message ? message : "(null)");
}

/* The name serves twice: IOException gives a function OnIOException that records the kind
   "IOException", which is the text a test passes to TakePending. */
#define EXCEPTION_CALLBACK(name)                                                                                       \
    static void On##name(const char* message) { Pend(#name, message); }
EXCEPTION_CALLBACK(ApplicationException)
EXCEPTION_CALLBACK(ArithmeticException)
EXCEPTION_CALLBACK(DivideByZeroException)
EXCEPTION_CALLBACK(IndexOutOfRangeException)
EXCEPTION_CALLBACK(InvalidCastException)
EXCEPTION_CALLBACK(InvalidOperationException)
EXCEPTION_CALLBACK(IOException)
EXCEPTION_CALLBACK(NullReferenceException)
EXCEPTION_CALLBACK(OutOfMemoryException)
EXCEPTION_CALLBACK(OverflowException)
EXCEPTION_CALLBACK(SystemException)

#define ARGUMENT_CALLBACK(name)                                                                                        \
    static void On##name(const char* message, const char* parameterName)                                               \
    {                                                                                                                  \
        Pend(#name, message);                                                                                          \
        pendingHasParameterName = parameterName != NULL;                                                               \
    }
ARGUMENT_CALLBACK(ArgumentException)
ARGUMENT_CALLBACK(ArgumentNullException)
ARGUMENT_CALLBACK(ArgumentOutOfRangeException)

static char* OnString(const char* text)
{
    (void)text;
    /* None of the entry points called here returns a string, so the text needs no managed copy. */
    return NULL;
}

/* The SDK's allocation function, interposed by this program (which exports
 * it): while failAllocations is set, every allocation fails. */
static int failAllocations = 0;

/* Passes requests on to the next definition in the lookup order, which is the SDK's own, and keeps
   its address after the first call. The failure switch is tested first, so a forced failure needs
   no lookup. */
void* morva_malloc(size_t size)
{
    static void* (*real)(size_t) = NULL;
    if (failAllocations) {
        return NULL;
    }
    if (!real) {
        /* RTLD_NEXT skips this program's own definition. An ordinary lookup would find this very
           function, and the call below would recurse without end. */
        real = (void* (*)(size_t))dlsym(RTLD_NEXT, "morva_malloc");
        if (!real) {
            fprintf(stderr, "the SDK's morva_malloc is not loaded\n");
            /* Returning null instead would look to the library like an ordinary allocation failure
               and hide the broken setup. */
            abort();
        }
    }
    return real(size);
}

/* Failed checks are counted rather than fatal, so one run reports them together; main turns the
   count into the exit status. */
static int failures = 0;

/* Evaluates the condition exactly once, which matters because many conditions call an entry point
   that creates an object or raises an error. The loop that runs once makes the macro a single
   statement, so it can stand after an if without braces. */
#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                              \
            ++failures;                                                                                                \
        }                                                                                                              \
    } while (0)

/* Takes the pending exception, as the wrapper does after every call. */
static int TakePending(const char* kind, const char* message)
{
    /* The kind is tested for null first, because strcmp must not be given a null pointer. Kind and
       message both have to match in full; a partial text is a mismatch. */
    const int match = pendingKind && strcmp(pendingKind, kind) == 0 && strcmp(pendingMessage, message) == 0;
    if (!match) {
        fprintf(stderr, "pending: %s \"%s\", expected %s \"%s\"\n", pendingKind ? pendingKind : "none",
                pendingKind ? pendingMessage : "", kind, message);
    }
    /* Cleared on a mismatch too, so that one unexpected error is not reported again by the checks
       that follow. */
    pendingKind = NULL;
    return match;
}

/* A missing symbol ends the program with status 2, as a bad command line or a failed load does,
   because the tests cannot run without it. Status 1 is kept for failed checks. */
static void* Find(void* library, const char* name)
{
    void* symbol = dlsym(library, name);
    if (!symbol) {
        fprintf(stderr, "entry point %s not found\n", name);
        exit(2);
    }
    return symbol;
}

/* Each cast is the host's only statement of the signature. A misspelt name is caught in Find at
   once, but a wrong cast would show only when the function is called. */
static void LoadEntryPoints(void* library)
{
    /* dlsym gives functions as object pointers; POSIX makes the conversion
     * back exact. */
    api.registerExceptions = (RegisterExceptionsFn)Find(library, "SWIGRegisterExceptionCallbacks_MorvaDWG");
    api.registerArguments = (RegisterArgumentsFn)Find(library, "SWIGRegisterExceptionArgumentCallbacks_MorvaDWG");
    api.registerString = (RegisterStringFn)Find(library, "SWIGRegisterStringCallback_MorvaDWG");
    api.newParameters = (NewFn)Find(library, "CSharp_morva_new_DWG_ReaderParameters");
    api.deleteParameters = (DeleteFn)Find(library, "CSharp_morva_delete_DWG_ReaderParameters");
    api.newReader = (NewFn)Find(library, "CSharp_morva_new_DWG_Reader");
    api.deleteReader = (DeleteFn)Find(library, "CSharp_morva_delete_DWG_Reader");
    api.readerParameters = (UnaryFn)Find(library, "CSharp_morva_DWG_Reader_Parameters");
    api.setParameters = (SetParametersFn)Find(library, "CSharp_morva_DWG_Reader_SetParameters");
    api.readerUpcast = (UnaryFn)Find(library, "CSharp_morva_DWG_Reader_SWIGUpcast");
    api.parametersUpcast = (UnaryFn)Find(library, "CSharp_morva_DWG_ReaderParameters_SWIGUpcast");
}

/* The tests use these texts in two ways: TakePending wants the whole message to be equal, while
   the log checks search for the text inside a longer line. */
static const char* const kNullParameters = "morva::DWG_ReaderParameters & is null";
static const char* const kNullReader = "morva::DWG_Reader * is null";

/* Before the wrapper registered its callbacks, an error has nowhere to go:
 * it is logged and the call does nothing. */
static void ErrorsBeforeRegistrationAreLogged(void)
{
    void* reader = api.newReader();
    void* own = api.readerParameters(reader);
    /* Starts after the reader and its handle exist, so the counts of 1 and 2 below belong to the
       two failing calls alone. */
    HostSupport_StartLogCapture();

    api.setParameters(reader, NULL);
    CHECK(pendingKind == NULL);
    CHECK(HostSupport_CapturedLogCount() == 1);
    CHECK(strstr(HostSupport_LastLogMessage(), kNullParameters) != NULL);

    CHECK(api.readerParameters(NULL) == NULL);
    CHECK(HostSupport_CapturedLogCount() == 2);
    CHECK(strstr(HostSupport_LastLogMessage(), kNullReader) != NULL);

    /* A handle fetched after the failed call must still lead to the settings object seen before
       it, which shows that the null did not replace the reader's parameters. */
    void* after = api.readerParameters(reader);
    CHECK(HostSupport_SameSettings(api.parametersUpcast(after), api.parametersUpcast(own)));
    api.deleteParameters(after);
    api.deleteParameters(own);
    api.deleteReader(reader);
}

/* Must run after ErrorsBeforeRegistrationAreLogged, which relies on no callback being set. The
   arguments follow the order of the parameters in the library; two swapped names would still
   compile but record errors under the wrong kind. */
static void RegisterCallbacks(void)
{
    api.registerExceptions(OnApplicationException, OnArithmeticException, OnDivideByZeroException,
                           OnIndexOutOfRangeException, OnInvalidCastException, OnInvalidOperationException,
                           OnIOException, OnNullReferenceException, OnOutOfMemoryException, OnOverflowException,
                           OnSystemException);
    api.registerArguments(OnArgumentException, OnArgumentNullException, OnArgumentOutOfRangeException);
    api.registerString(OnString);
}

/* Each call of readerParameters gives a new handle to delete, even though the settings behind it
   are shared. The four handles and two readers made here are each deleted once. */
static void ObjectsAreCreatedSharedAndDeleted(void)
{
    void* reader = api.newReader();
    void* other = api.newReader();
    CHECK(reader != NULL && other != NULL && reader != other);
    /* HostSupport casts the opaque pointer straight to the base class, so it must be given the
       upcast result, even though the address turns out to be the same. */
    CHECK(api.readerUpcast(reader) == reader);
    CHECK(api.readerUpcast(NULL) == NULL);

    /* The handle shares the reader's settings object. */
    void* own = api.readerParameters(reader);
    void* base = api.parametersUpcast(own);
    CHECK(base == own);
    /* Written through the first handle and read back through the second, so a copy of the settings
       would be noticed. The scale 0.25 is exact in binary, which allows the plain comparison
       further down. */
    HostSupport_SetReadDrawing(base, 1);
    HostSupport_SetLengthScale(base, 0.25);
    void* again = api.readerParameters(reader);
    CHECK(again != own);
    CHECK(HostSupport_SameSettings(api.parametersUpcast(again), base));
    CHECK(HostSupport_ReadDrawing(api.parametersUpcast(again)) == 1);

    /* Deleting a handle only drops the count. */
    const long count = HostSupport_ShareCount(base);
    api.deleteParameters(again);
    CHECK(HostSupport_ShareCount(base) == count - 1);
    CHECK(HostSupport_LengthScale(base) == 0.25);

    /* Setting parameters shares them; the reader itself uses them. */
    void* fresh = api.newParameters();
    CHECK(HostSupport_ReadDrawing(api.parametersUpcast(fresh)) == 0);
    api.setParameters(other, fresh);
    CHECK(pendingKind == NULL);
    void* seen = api.readerParameters(other);
    CHECK(HostSupport_SameSettings(api.parametersUpcast(seen), api.parametersUpcast(fresh)));
    CHECK(HostSupport_ProgressWeight(api.readerUpcast(other)) == 10.0);
    /* The flag is changed after setParameters. The weight moves from 10 to 95 only if the reader
       holds the same object as this handle; a reader with its own copy would stay at 10. */
    HostSupport_SetDelayedConversion(api.parametersUpcast(fresh), 1);
    CHECK(HostSupport_ProgressWeight(api.readerUpcast(other)) == 95.0);

    /* The settings outlive the handle they were set from. */
    api.deleteParameters(fresh);
    CHECK(HostSupport_ProgressWeight(api.readerUpcast(other)) == 95.0);

    api.deleteParameters(seen);
    api.deleteParameters(own);
    api.deleteReader(other);
    api.deleteReader(reader);
    /* Deleting null has to be accepted as a call that does nothing. */
    api.deleteReader(NULL);
    api.deleteParameters(NULL);
}

static void NullObjectsRaiseTheWrapperExceptions(void)
{
    void* reader = api.newReader();
    void* own = api.readerParameters(reader);

    /* Preset to 1 so that the 0 checked below can only come from the callback, which was given a
       null parameter name. */
    pendingHasParameterName = 1;
    api.setParameters(reader, NULL);
    CHECK(TakePending("ArgumentNullException", kNullParameters));
    CHECK(pendingHasParameterName == 0);
    void* after = api.readerParameters(reader);
    CHECK(HostSupport_SameSettings(api.parametersUpcast(after), api.parametersUpcast(own)));

    /* With a valid argument the null reader is the error. With both null, the argument error is
       the one left pending, so the two calls together fix which error the caller sees. */
    api.setParameters(NULL, own);
    CHECK(TakePending("NullReferenceException", kNullReader));
    api.setParameters(NULL, NULL);
    CHECK(TakePending("ArgumentNullException", kNullParameters));
    CHECK(api.readerParameters(NULL) == NULL);
    CHECK(TakePending("NullReferenceException", kNullReader));

    api.deleteParameters(after);
    api.deleteParameters(own);
    api.deleteReader(reader);
}

/* An allocation failure reaches the wrapper as its out-of-memory exception,
 * never as a C++ exception thrown into the caller. */
static void AllocationFailuresRaiseOutOfMemory(void)
{
    /* Made while allocation still works, so that readerParameters below fails on its own
       allocation and not for want of a reader. */
    void* reader = api.newReader();
    CHECK(reader != NULL);

    failAllocations = 1;
    CHECK(api.newReader() == NULL);
    /* The text is what the standard library's bad_alloc returns from what(), so the message has
       passed through unchanged. */
    CHECK(TakePending("OutOfMemoryException", "std::bad_alloc"));
    CHECK(api.newParameters() == NULL);
    CHECK(TakePending("OutOfMemoryException", "std::bad_alloc"));
    CHECK(api.readerParameters(reader) == NULL);
    CHECK(TakePending("OutOfMemoryException", "std::bad_alloc"));
    /* The switch affects every user of morva_malloc in the process, so it has to be reset before
       the reader is used again. */
    failAllocations = 0;

    /* The same reader must work again after the failures, with no error left over from them. */
    void* own = api.readerParameters(reader);
    CHECK(own != NULL);
    CHECK(pendingKind == NULL);
    api.deleteParameters(own);
    api.deleteReader(reader);
}

/* Returns 0 when all checks pass, 1 when some fail and 2 when the library cannot be used at all. */
int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s path/to/libMorvaDWG.so\n", argv[0]);
        return 2;
    }
    /* RTLD_NOW resolves the library's functions at load time, so an unresolved one is reported
       here and not in the middle of a test. RTLD_LOCAL keeps its symbols out of the global scope,
       so they are reached through dlsym. */
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 2;
    }
    LoadEntryPoints(library);

    /* The order is fixed: the first test needs the state before registration, and the ones after
       it need the callbacks. */
    ErrorsBeforeRegistrationAreLogged();
    RegisterCallbacks();
    ObjectsAreCreatedSharedAndDeleted();
    NullObjectsRaiseTheWrapperExceptions();
    AllocationFailuresRaiseOutOfMemory();

    /* The tests have deleted their objects by now. The pointers in api must not be called after
       this. */
    dlclose(library);
    if (failures) {
        fprintf(stderr, "%d checks failed\n", failures);
        return 1;
    }
    printf("all C# entry point checks passed\n");
    return 0;
}
