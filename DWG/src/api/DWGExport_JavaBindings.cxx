// Entry points of the Java wrappers of DWG_Reader and DWG_ReaderParameters:
// the native methods of the class morva.MorvaDWGJNI. Objects cross as JNI
// long values holding the object's address; the wrapper owns them and hands
// them back to the matching delete. Errors become Java exceptions, pending
// when the native method returns.
//
// No entry point lets a C++ exception or a null pointer through: a null
// object gives a NullPointerException, an allocation failure an
// OutOfMemoryError, any other C++ exception a RuntimeException; the call
// then does nothing (a pointer result is 0).

#include <cstdint>
#include <exception>
#include <new>

#include <jni.h>

#include "DWGExport_BindingObjects.hxx"
#include "DWG_Reader.hxx"
#include "DWG_ReaderParameters.hxx"

using morva::DWG_Reader;
using morva::DWG_ReaderParameters;
using morva::internal::DWGExport_BindingObjects;

namespace {

// The Java exception codes of the wrapper generator.
enum JavaExceptionCode
{
    kOutOfMemoryError = 1,
    kIOException = 2,
    kRuntimeException = 3,
    kIndexOutOfBoundsException = 4,
    kArithmeticException = 5,
    kIllegalArgumentException = 6,
    kNullPointerException = 7,
    kDirectorPureVirtual = 8,
    kUnknownError = 9,
    kIllegalStateException = 10
};

const char* JavaExceptionClass(int code) noexcept
{
    switch (code) {
    case kOutOfMemoryError: return "java/lang/OutOfMemoryError";
    case kIOException: return "java/io/IOException";
    case kRuntimeException: return "java/lang/RuntimeException";
    case kIndexOutOfBoundsException: return "java/lang/IndexOutOfBoundsException";
    case kArithmeticException: return "java/lang/ArithmeticException";
    case kIllegalArgumentException: return "java/lang/IllegalArgumentException";
    case kNullPointerException: return "java/lang/NullPointerException";
    case kDirectorPureVirtual: return "java/lang/RuntimeException";
    case kUnknownError: return "java/lang/UnknownError";
    case kIllegalStateException: return "java/lang/IllegalStateException";
    default: return "java/lang/UnknownError";
    }
}

//! Leaves a Java exception of the class of code pending in env, replacing
//! one that was pending. When the class cannot be found nothing is thrown.
void ThrowJava(JNIEnv* env, int code, const char* message) noexcept
{
    if (!env) {
        return;
    }
    env->ExceptionClear();
    jclass exceptionClass = env->FindClass(JavaExceptionClass(code));
    if (exceptionClass) {
        env->ThrowNew(exceptionClass, message);
    }
}

constexpr const char* kNullReader = "morva::DWG_Reader * is null";
constexpr const char* kNullParameters = "morva::DWG_ReaderParameters & is null";

template <typename T>
T* FromJava(jlong value) noexcept
{
    return reinterpret_cast<T*>(static_cast<std::intptr_t>(value));
}

jlong ToJava(const void* pointer) noexcept
{
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(pointer));
}

// Runs body; a C++ exception becomes a pending Java exception and the result
// failed.
template <typename Result, typename Body>
Result Guarded(JNIEnv* env, Result failed, Body body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc& e) {
        ThrowJava(env, kOutOfMemoryError, e.what());
    } catch (const std::exception& e) {
        ThrowJava(env, kRuntimeException, e.what());
    } catch (...) {
        ThrowJava(env, kRuntimeException, "unknown C++ exception");
    }
    return failed;
}

} // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_morva_MorvaDWGJNI_new_1DWG_1ReaderParameters(JNIEnv* env, jclass /*cls*/)
{
    return Guarded<jlong>(env, 0, [] { return ToJava(DWGExport_BindingObjects::NewParameters()); });
}

JNIEXPORT void JNICALL Java_morva_MorvaDWGJNI_delete_1DWG_1ReaderParameters(JNIEnv* /*env*/, jclass /*cls*/,
                                                                              jlong parameters)
{
    DWGExport_BindingObjects::DeleteParameters(FromJava<DWG_ReaderParameters>(parameters));
}

JNIEXPORT jlong JNICALL Java_morva_MorvaDWGJNI_new_1DWG_1Reader(JNIEnv* env, jclass /*cls*/)
{
    return Guarded<jlong>(env, 0, [] { return ToJava(DWGExport_BindingObjects::NewReader()); });
}

JNIEXPORT jlong JNICALL Java_morva_MorvaDWGJNI_DWG_1Reader_1Parameters(JNIEnv* env, jclass /*cls*/, jlong reader,
                                                                       jobject /*readerObject*/)
{
    DWG_Reader* self = FromJava<DWG_Reader>(reader);
    if (!self) {
        ThrowJava(env, kNullPointerException, kNullReader);
        return 0;
    }
    return Guarded<jlong>(env, 0,
                          [self] { return ToJava(DWGExport_BindingObjects::ShareParameters(self->Parameters())); });
}

JNIEXPORT void JNICALL Java_morva_MorvaDWGJNI_DWG_1Reader_1SetParameters(JNIEnv* env, jclass /*cls*/, jlong reader,
                                                                         jobject /*readerObject*/, jlong parameters,
                                                                         jobject /*parametersObject*/)
{
    DWG_ReaderParameters* given = FromJava<DWG_ReaderParameters>(parameters);
    if (!given) {
        ThrowJava(env, kNullPointerException, kNullParameters);
        return;
    }
    DWG_Reader* self = FromJava<DWG_Reader>(reader);
    if (!self) {
        ThrowJava(env, kNullPointerException, kNullReader);
        return;
    }
    self->Parameters() = *given;
}

JNIEXPORT void JNICALL Java_morva_MorvaDWGJNI_delete_1DWG_1Reader(JNIEnv* /*env*/, jclass /*cls*/, jlong reader)
{
    DWGExport_BindingObjects::DeleteReader(FromJava<DWG_Reader>(reader));
}

JNIEXPORT jlong JNICALL Java_morva_MorvaDWGJNI_DWG_1Reader_1SWIGUpcast(JNIEnv* /*env*/, jclass /*cls*/, jlong reader)
{
    return ToJava(static_cast<morva::Base_Reader*>(FromJava<DWG_Reader>(reader)));
}

JNIEXPORT jlong JNICALL Java_morva_MorvaDWGJNI_DWG_1ReaderParameters_1SWIGUpcast(JNIEnv* /*env*/, jclass /*cls*/,
                                                                                 jlong parameters)
{
    return ToJava(static_cast<morva::Base_ReaderParameters*>(FromJava<DWG_ReaderParameters>(parameters)));
}

} // extern "C"
