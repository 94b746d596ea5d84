// Drives the DWG library's C# entry points through platform invoke, as the
// generated wrappers do: the callbacks keep the exception that the library
// reports and the caller raises it when the entry point has returned. Exits
// with 1 when a check fails. The folders of libMorvaDWG.so and
// libdwg_host_support.so must be on the library path.
using System;
using System.Runtime.InteropServices;

namespace Morva.HostTest
{
    static class Native
    {
        const string Library = "MorvaDWG";
        const string Support = "dwg_host_support";

        public delegate void ExceptionDelegate(string message);
        public delegate void ExceptionArgumentDelegate(string message, string parameterName);
        public delegate string StringDelegate(string text);

        [DllImport(Library, EntryPoint = "SWIGRegisterExceptionCallbacks_MorvaDWG")]
        public static extern void RegisterExceptionCallbacks(
            ExceptionDelegate application, ExceptionDelegate arithmetic, ExceptionDelegate divideByZero,
            ExceptionDelegate indexOutOfRange, ExceptionDelegate invalidCast, ExceptionDelegate invalidOperation,
            ExceptionDelegate io, ExceptionDelegate nullReference, ExceptionDelegate outOfMemory,
            ExceptionDelegate overflow, ExceptionDelegate system);

        [DllImport(Library, EntryPoint = "SWIGRegisterExceptionArgumentCallbacks_MorvaDWG")]
        public static extern void RegisterExceptionArgumentCallbacks(
            ExceptionArgumentDelegate argument, ExceptionArgumentDelegate argumentNull,
            ExceptionArgumentDelegate argumentOutOfRange);

        [DllImport(Library, EntryPoint = "SWIGRegisterStringCallback_MorvaDWG")]
        public static extern void RegisterStringCallback(StringDelegate callback);

        [DllImport(Library, EntryPoint = "CSharp_morva_new_DWG_ReaderParameters")]
        public static extern IntPtr NewReaderParameters();
        [DllImport(Library, EntryPoint = "CSharp_morva_delete_DWG_ReaderParameters")]
        public static extern void DeleteReaderParameters(IntPtr parameters);
        [DllImport(Library, EntryPoint = "CSharp_morva_new_DWG_Reader")]
        public static extern IntPtr NewReader();
        [DllImport(Library, EntryPoint = "CSharp_morva_delete_DWG_Reader")]
        public static extern void DeleteReader(IntPtr reader);
        [DllImport(Library, EntryPoint = "CSharp_morva_DWG_Reader_Parameters")]
        public static extern IntPtr ReaderParameters(IntPtr reader);
        [DllImport(Library, EntryPoint = "CSharp_morva_DWG_Reader_SetParameters")]
        public static extern void ReaderSetParameters(IntPtr reader, IntPtr parameters);
        [DllImport(Library, EntryPoint = "CSharp_morva_DWG_Reader_SWIGUpcast")]
        public static extern IntPtr ReaderUpcast(IntPtr reader);
        [DllImport(Library, EntryPoint = "CSharp_morva_DWG_ReaderParameters_SWIGUpcast")]
        public static extern IntPtr ReaderParametersUpcast(IntPtr parameters);

        [DllImport(Support, EntryPoint = "HostSupport_ReadDrawing")]
        public static extern int ReadDrawing(IntPtr baseParameters);
        [DllImport(Support, EntryPoint = "HostSupport_SetReadDrawing")]
        public static extern void SetReadDrawing(IntPtr baseParameters, int value);
        [DllImport(Support, EntryPoint = "HostSupport_SetDelayedConversion")]
        public static extern void SetDelayedConversion(IntPtr baseParameters, int value);
        [DllImport(Support, EntryPoint = "HostSupport_SameSettings")]
        public static extern int SameSettings(IntPtr baseParameters, IntPtr otherBaseParameters);
        [DllImport(Support, EntryPoint = "HostSupport_ShareCount")]
        public static extern long ShareCount(IntPtr baseParameters);
        [DllImport(Support, EntryPoint = "HostSupport_ProgressWeight")]
        public static extern double ProgressWeight(IntPtr baseReader);
    }

    static class Pending
    {
        public static string Kind;
        public static string Message;
        public static string ParameterName;

        static Native.ExceptionDelegate Simple(string kind)
        {
            return message => { Kind = kind; Message = message; ParameterName = null; };
        }

        static Native.ExceptionArgumentDelegate WithArgument(string kind)
        {
            return (message, parameterName) => { Kind = kind; Message = message; ParameterName = parameterName; };
        }

        // The library keeps the callbacks: so must we, or the collector frees them.
        static readonly Native.ExceptionDelegate[] exceptions = {
            Simple("ApplicationException"), Simple("ArithmeticException"), Simple("DivideByZeroException"),
            Simple("IndexOutOfRangeException"), Simple("InvalidCastException"), Simple("InvalidOperationException"),
            Simple("IOException"), Simple("NullReferenceException"), Simple("OutOfMemoryException"),
            Simple("OverflowException"), Simple("SystemException")
        };
        static readonly Native.ExceptionArgumentDelegate[] arguments = {
            WithArgument("ArgumentException"), WithArgument("ArgumentNullException"),
            WithArgument("ArgumentOutOfRangeException")
        };
        static readonly Native.StringDelegate strings = text => text;

        public static void Register()
        {
            Native.RegisterExceptionCallbacks(exceptions[0], exceptions[1], exceptions[2], exceptions[3],
                                              exceptions[4], exceptions[5], exceptions[6], exceptions[7],
                                              exceptions[8], exceptions[9], exceptions[10]);
            Native.RegisterExceptionArgumentCallbacks(arguments[0], arguments[1], arguments[2]);
            Native.RegisterStringCallback(strings);
        }

        public static string Take()
        {
            string taken = Kind == null ? "none" : Kind + ": " + Message;
            Kind = null;
            Message = null;
            return taken;
        }
    }

    static class BindingsTest
    {
        static int failures = 0;

        static void Check(bool condition, string what)
        {
            if (!condition) {
                Console.Error.WriteLine("check failed: " + what);
                ++failures;
            }
        }

        static IntPtr Base(IntPtr parameters)
        {
            return Native.ReaderParametersUpcast(parameters);
        }

        static void ObjectsAreCreatedSharedAndDeleted()
        {
            IntPtr reader = Native.NewReader();
            IntPtr other = Native.NewReader();
            Check(reader != IntPtr.Zero && other != IntPtr.Zero && reader != other, "two distinct readers");
            Check(Native.ReaderUpcast(reader) == reader, "a reader's upcast is its own address");

            IntPtr own = Native.ReaderParameters(reader);
            Check(Base(own) == own, "a parameters upcast is its own address");
            Native.SetReadDrawing(Base(own), 1);
            IntPtr again = Native.ReaderParameters(reader);
            Check(again != own && Native.SameSettings(Base(again), Base(own)) == 1,
                  "every Parameters call gives a new handle to the same settings");
            long count = Native.ShareCount(Base(own));
            Native.DeleteReaderParameters(again);
            Check(Native.ShareCount(Base(own)) == count - 1, "deleting a handle drops the count only");
            Check(Native.ReadDrawing(Base(own)) == 1, "the reader's settings stay");

            IntPtr fresh = Native.NewReaderParameters();
            Native.ReaderSetParameters(other, fresh);
            Check(Pending.Take() == "none", "setting parameters raises nothing");
            IntPtr seen = Native.ReaderParameters(other);
            Check(Native.SameSettings(Base(seen), Base(fresh)) == 1, "set parameters are shared");
            IntPtr otherBase = Native.ReaderUpcast(other);
            Check(Native.ProgressWeight(otherBase) == 10.0, "weight without delayed conversion");
            Native.SetDelayedConversion(Base(fresh), 1);
            Check(Native.ProgressWeight(otherBase) == 95.0, "the reader uses the settings it was given");

            Native.DeleteReaderParameters(fresh);
            Native.DeleteReaderParameters(seen);
            Native.DeleteReaderParameters(own);
            Native.DeleteReader(other);
            Native.DeleteReader(reader);
            Native.DeleteReader(IntPtr.Zero);
            Native.DeleteReaderParameters(IntPtr.Zero);
        }

        static void NullObjectsRaiseTheirExceptions()
        {
            IntPtr reader = Native.NewReader();
            IntPtr own = Native.ReaderParameters(reader);

            Native.ReaderSetParameters(reader, IntPtr.Zero);
            Check(Pending.ParameterName == null, "no parameter name");
            string taken = Pending.Take();
            Check(taken == "ArgumentNullException: morva::DWG_ReaderParameters & is null", taken);
            IntPtr after = Native.ReaderParameters(reader);
            Check(Native.SameSettings(Base(after), Base(own)) == 1, "the reader keeps its parameters");

            Check(Native.ReaderParameters(IntPtr.Zero) == IntPtr.Zero, "no parameters of a null reader");
            taken = Pending.Take();
            Check(taken == "NullReferenceException: morva::DWG_Reader * is null", taken);

            Native.DeleteReaderParameters(after);
            Native.DeleteReaderParameters(own);
            Native.DeleteReader(reader);
        }

        static int Main()
        {
            Pending.Register();
            ObjectsAreCreatedSharedAndDeleted();
            NullObjectsRaiseTheirExceptions();
            if (failures != 0) {
                Console.Error.WriteLine(failures + " checks failed");
                return 1;
            }
            Console.WriteLine("all C# platform-invoke checks passed");
            return 0;
        }
    }
}
