package morva;

/** The native methods of the DWG library, declared as the generated Java
 *  wrappers declare them: objects travel as long values holding their
 *  address, next to the Java object that owns them. */
public class MorvaDWGJNI {
    public final static native long new_DWG_ReaderParameters();
    public final static native void delete_DWG_ReaderParameters(long parameters);
    public final static native long new_DWG_Reader();
    public final static native long DWG_Reader_Parameters(long reader, Object readerObject);
    public final static native void DWG_Reader_SetParameters(long reader, Object readerObject, long parameters,
                                                             Object parametersObject);
    public final static native void delete_DWG_Reader(long reader);
    public final static native long DWG_Reader_SWIGUpcast(long reader);
    public final static native long DWG_ReaderParameters_SWIGUpcast(long parameters);
}
