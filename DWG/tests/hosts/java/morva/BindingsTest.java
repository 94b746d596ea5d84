package morva;

/** Drives the DWG library's Java natives as the generated wrappers do, and
 *  exits with 1 when a check fails. Run with java.library.path naming the
 *  folders of libMorvaDWG.so and libdwg_host_support.so. */
public class BindingsTest {
    private static int failures = 0;

    private static void check(boolean condition, String what) {
        if (!condition) {
            System.err.println("check failed: " + what);
            ++failures;
        }
    }

    private static long base(long parameters) {
        return MorvaDWGJNI.DWG_ReaderParameters_SWIGUpcast(parameters);
    }

    private static void readersShareAndDeleteParameters() {
        long reader = MorvaDWGJNI.new_DWG_Reader();
        long other = MorvaDWGJNI.new_DWG_Reader();
        check(reader != 0 && other != 0 && reader != other, "two distinct readers");
        check(MorvaDWGJNI.DWG_Reader_SWIGUpcast(reader) == reader, "a reader's upcast is its own address");

        long own = MorvaDWGJNI.DWG_Reader_Parameters(reader, null);
        check(base(own) == own, "a parameters upcast is its own address");
        HostSupportJNI.setReadDrawing(base(own), true);
        HostSupportJNI.setLengthScale(base(own), 0.25);
        long again = MorvaDWGJNI.DWG_Reader_Parameters(reader, null);
        check(again != own && HostSupportJNI.sameSettings(base(again), base(own)),
              "every Parameters call gives a new handle to the same settings");

        long count = HostSupportJNI.shareCount(base(own));
        MorvaDWGJNI.delete_DWG_ReaderParameters(again);
        check(HostSupportJNI.shareCount(base(own)) == count - 1, "deleting a handle drops the count only");
        check(HostSupportJNI.readDrawing(base(own)), "the reader's settings stay");

        long fresh = MorvaDWGJNI.new_DWG_ReaderParameters();
        check(!HostSupportJNI.readDrawing(base(fresh)), "new parameters have the defaults");
        MorvaDWGJNI.DWG_Reader_SetParameters(other, null, fresh, null);
        long seen = MorvaDWGJNI.DWG_Reader_Parameters(other, null);
        check(HostSupportJNI.sameSettings(base(seen), base(fresh)), "set parameters are shared");
        long otherBase = MorvaDWGJNI.DWG_Reader_SWIGUpcast(other);
        check(HostSupportJNI.progressWeight(otherBase) == 10.0, "weight without delayed conversion");
        HostSupportJNI.setDelayedConversion(base(fresh), true);
        check(HostSupportJNI.progressWeight(otherBase) == 95.0, "the reader uses the settings it was given");
        MorvaDWGJNI.delete_DWG_ReaderParameters(fresh);
        check(HostSupportJNI.progressWeight(otherBase) == 95.0, "the settings outlive the handle");

        MorvaDWGJNI.delete_DWG_ReaderParameters(seen);
        MorvaDWGJNI.delete_DWG_ReaderParameters(own);
        MorvaDWGJNI.delete_DWG_Reader(other);
        MorvaDWGJNI.delete_DWG_Reader(reader);
        MorvaDWGJNI.delete_DWG_Reader(0);
        MorvaDWGJNI.delete_DWG_ReaderParameters(0);
    }

    private static void nullObjectsThrowNullPointerException() {
        long reader = MorvaDWGJNI.new_DWG_Reader();
        long own = MorvaDWGJNI.DWG_Reader_Parameters(reader, null);
        try {
            MorvaDWGJNI.DWG_Reader_SetParameters(reader, null, 0, null);
            check(false, "null parameters were accepted");
        } catch (NullPointerException e) {
            check("morva::DWG_ReaderParameters & is null".equals(e.getMessage()), "message: " + e.getMessage());
        }
        long after = MorvaDWGJNI.DWG_Reader_Parameters(reader, null);
        check(HostSupportJNI.sameSettings(base(after), base(own)), "the reader keeps its parameters");

        try {
            MorvaDWGJNI.DWG_Reader_Parameters(0, null);
            check(false, "a null reader was accepted");
        } catch (NullPointerException e) {
            check("morva::DWG_Reader * is null".equals(e.getMessage()), "message: " + e.getMessage());
        }
        try {
            MorvaDWGJNI.DWG_Reader_SetParameters(0, null, own, null);
            check(false, "a null reader was accepted");
        } catch (NullPointerException e) {
            check("morva::DWG_Reader * is null".equals(e.getMessage()), "message: " + e.getMessage());
        }

        MorvaDWGJNI.delete_DWG_ReaderParameters(after);
        MorvaDWGJNI.delete_DWG_ReaderParameters(own);
        MorvaDWGJNI.delete_DWG_Reader(reader);
    }

    public static void main(String[] args) {
        System.loadLibrary("MorvaDWG");
        System.loadLibrary("dwg_host_support");
        readersShareAndDeleteParameters();
        nullObjectsThrowNullPointerException();
        if (failures != 0) {
            System.err.println(failures + " checks failed");
            System.exit(1);
        }
        System.out.println("all Java native checks passed");
    }
}
