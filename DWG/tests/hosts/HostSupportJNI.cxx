// The natives of morva.HostSupportJNI: the host-support functions for the
// Java host test, over the JNI long values that the upcast entry points
// return.
#include <cstdint>

#include <jni.h>

#include "HostSupport.hxx"

namespace {

// Goes through intptr_t so that the integer has the width of a pointer before it is reinterpreted;
// a jlong has 64 bits on every platform.
void* Pointer(jlong value)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}

} // namespace

extern "C" {

// The Java runtime finds these functions by name, built from package, class and method, so
// renaming one side alone breaks the link at the first call.
JNIEXPORT jboolean JNICALL Java_morva_HostSupportJNI_readDrawing(JNIEnv*, jclass, jlong p)
{
    return HostSupport_ReadDrawing(Pointer(p)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_morva_HostSupportJNI_setReadDrawing(JNIEnv*, jclass, jlong p, jboolean value)
{
    // Only JNI_TRUE, which is 1, counts as true.
    HostSupport_SetReadDrawing(Pointer(p), value == JNI_TRUE ? 1 : 0);
}

JNIEXPORT void JNICALL Java_morva_HostSupportJNI_setDelayedConversion(JNIEnv*, jclass, jlong p, jboolean value)
{
    HostSupport_SetDelayedConversion(Pointer(p), value == JNI_TRUE ? 1 : 0);
}

JNIEXPORT jdouble JNICALL Java_morva_HostSupportJNI_lengthScale(JNIEnv*, jclass, jlong p)
{
    return HostSupport_LengthScale(Pointer(p));
}

JNIEXPORT void JNICALL Java_morva_HostSupportJNI_setLengthScale(JNIEnv*, jclass, jlong p, jdouble value)
{
    HostSupport_SetLengthScale(Pointer(p), value);
}

JNIEXPORT jboolean JNICALL Java_morva_HostSupportJNI_sameSettings(JNIEnv*, jclass, jlong p, jlong q)
{
    return HostSupport_SameSettings(Pointer(p), Pointer(q)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jlong JNICALL Java_morva_HostSupportJNI_shareCount(JNIEnv*, jclass, jlong p)
{
    // A C long has at most 64 bits on the usual platforms, so the count fits a jlong there.
    return HostSupport_ShareCount(Pointer(p));
}

JNIEXPORT jdouble JNICALL Java_morva_HostSupportJNI_progressWeight(JNIEnv*, jclass, jlong reader)
{
    return HostSupport_ProgressWeight(Pointer(reader));
}

} // extern "C"
