/* What the SDK's own wrappers would give a host test: the settings of a
 * Base_ReaderParameters and the weight of a Base_Reader, reached through the
 * base pointers that the upcast entry points return. A C interface, so the
 * C host and the C# host call it as they call the DWG entry points. */
#ifndef DWG_HOST_SUPPORT_HXX
#define DWG_HOST_SUPPORT_HXX

#if defined(__cplusplus)
extern "C" {
#endif

int HostSupport_ReadDrawing(void* baseParameters);
void HostSupport_SetReadDrawing(void* baseParameters, int value);
void HostSupport_SetDelayedConversion(void* baseParameters, int value);
double HostSupport_LengthScale(void* baseParameters);
void HostSupport_SetLengthScale(void* baseParameters, double value);
/* 1 when both handles share one settings object. */
int HostSupport_SameSettings(void* baseParameters, void* otherBaseParameters);
/* How many handles share the settings object of this one. */
long HostSupport_ShareCount(void* baseParameters);
/* The reader's progress weight: 95 when its parameters ask for delayed
 * conversion, else 10. */
double HostSupport_ProgressWeight(void* baseReader);

/* Collects what the SDK's logger receives from now on (at every level). */
void HostSupport_StartLogCapture(void);
int HostSupport_CapturedLogCount(void);
/* The last message captured, or "" when there is none. */
const char* HostSupport_LastLogMessage(void);

#if defined(__cplusplus)
}
#endif

#endif
