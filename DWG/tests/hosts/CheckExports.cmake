# Checks the dynamic symbol table of the shared library: every entry point
# is exported, and nothing else of the library's own is.
#   cmake -DLIBRARY=libMorvaDWG.so -DNM=nm -DJAVA_EXPORTS=ON|OFF -P CheckExports.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE raw RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY} OUTPUT_VARIABLE demangled RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} -C failed on ${LIBRARY}")
endif()

function(symbol_names text out)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-fA-F]* [A-Za-z] (.+)$")
      # Demanglers differ in the space between closing brackets.
      string(REPLACE "> >" ">>" name "${CMAKE_MATCH_1}")
      string(REPLACE "> >" ">>" name "${name}")
      list(APPEND names "${name}")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

symbol_names("${raw}" raw_names)
symbol_names("${demangled}" cpp_names)
set(errors)

# C symbols: the plug-in entry and the binding entry points, nothing else.
set(c_names)
foreach(name IN LISTS raw_names)
  if(NOT name MATCHES "^_Z")
    list(APPEND c_names "${name}")
    if(NOT name MATCHES "^(CreateConverterFactory|CSharp_morva_.+|SWIGRegister.+_MorvaDWG|Java_morva_MorvaDWGJNI_.+)$")
      list(APPEND errors "unexpected C symbol: ${name}")
    endif()
  endif()
endforeach()

set(required CreateConverterFactory
    SWIGRegisterExceptionCallbacks_MorvaDWG SWIGRegisterExceptionArgumentCallbacks_MorvaDWG
    SWIGRegisterStringCallback_MorvaDWG
    CSharp_morva_new_DWG_Reader CSharp_morva_delete_DWG_Reader CSharp_morva_DWG_Reader_Parameters
    CSharp_morva_DWG_Reader_SetParameters CSharp_morva_DWG_Reader_SWIGUpcast
    CSharp_morva_new_DWG_ReaderParameters CSharp_morva_delete_DWG_ReaderParameters
    CSharp_morva_DWG_ReaderParameters_SWIGUpcast)
if(JAVA_EXPORTS)
  list(APPEND required
       Java_morva_MorvaDWGJNI_new_1DWG_1Reader Java_morva_MorvaDWGJNI_delete_1DWG_1Reader
       Java_morva_MorvaDWGJNI_DWG_1Reader_1Parameters Java_morva_MorvaDWGJNI_DWG_1Reader_1SetParameters
       Java_morva_MorvaDWGJNI_DWG_1Reader_1SWIGUpcast
       Java_morva_MorvaDWGJNI_new_1DWG_1ReaderParameters Java_morva_MorvaDWGJNI_delete_1DWG_1ReaderParameters
       Java_morva_MorvaDWGJNI_DWG_1ReaderParameters_1SWIGUpcast)
endif()
foreach(name IN LISTS required)
  if(NOT name IN_LIST c_names)
    list(APPEND errors "missing entry point: ${name}")
  endif()
endforeach()

# C++ symbols: the library's own names appear only in the public classes and
# in the Boost serializer singletons of the parameters.
set(internal "morva::internal|DWGImpl_|DWGExport_|DWGBase_|DWGRM_|DWGRD_|DWGSchema_|DWGModelG_|DWGGGeom")
set(singleton "^((guard variable|typeinfo|typeinfo name|vtable) for )?boost::serialization::singleton<")
set(public "^((typeinfo|typeinfo name|vtable) for )?morva::DWG_Reader(Parameters)?(::|$)")
# A name of namespace morva itself (not a template function over its types,
# whose name starts with its return type).
set(own_prefix "^((guard variable|typeinfo|typeinfo name|vtable|VTT|construction vtable) for )?morva::[A-Za-z0-9_]+(::|\\(|$)")
foreach(name IN LISTS cpp_names)
  if(name MATCHES "${internal}" AND NOT name MATCHES "${singleton}")
    list(APPEND errors "internal symbol exported: ${name}")
  elseif(name MATCHES "${own_prefix}" AND NOT name MATCHES "${public}")
    list(APPEND errors "symbol of a non-public class exported: ${name}")
  endif()
endforeach()

set(required_cpp "morva::DWG_Reader::DWG_Reader()" "morva::DWG_Reader::Parameters()"
    "morva::DWG_Reader::Parameters() const" "morva::DWG_ReaderParameters::DWG_ReaderParameters()")
set(archive "morva::internal::DWGImpl_ReaderParameters")
foreach(serializer
        "boost::archive::detail::oserializer<boost::archive::binary_oarchive, ${archive}>"
        "boost::archive::detail::iserializer<boost::archive::binary_iarchive, ${archive}>"
        "boost::archive::detail::pointer_oserializer<boost::archive::binary_oarchive, ${archive}>"
        "boost::archive::detail::pointer_iserializer<boost::archive::binary_iarchive, ${archive}>"
        "boost::serialization::extended_type_info_typeid<${archive}>"
        "boost::serialization::void_cast_detail::void_caster_primitive<${archive}, morva::Base_ReaderParametersImpl>")
  list(APPEND required_cpp "boost::serialization::singleton<${serializer}>::get_const_instance()")
endforeach()
foreach(name IN LISTS required_cpp)
  if(NOT name IN_LIST cpp_names)
    list(APPEND errors "missing export: ${name}")
  endif()
endforeach()

if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "${LIBRARY}:\n  ${text}")
endif()
list(LENGTH c_names c_count)
list(LENGTH cpp_names cpp_count)
message(STATUS "${c_count} C entry points and ${cpp_count} C++ symbols exported, none internal")
