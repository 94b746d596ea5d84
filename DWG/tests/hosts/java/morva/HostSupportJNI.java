package morva;

/** What the SDK's own wrappers would give the test: the settings of a base
 *  reader-parameters object and the progress weight of a base reader, over
 *  the values that the upcast natives return. */
public class HostSupportJNI {
    public final static native boolean readDrawing(long baseParameters);
    public final static native void setReadDrawing(long baseParameters, boolean value);
    public final static native void setDelayedConversion(long baseParameters, boolean value);
    public final static native double lengthScale(long baseParameters);
    public final static native void setLengthScale(long baseParameters, double value);
    public final static native boolean sameSettings(long baseParameters, long otherBaseParameters);
    public final static native long shareCount(long baseParameters);
    public final static native double progressWeight(long baseReader);
}
