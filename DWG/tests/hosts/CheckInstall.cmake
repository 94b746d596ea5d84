# Installs the build into a fresh prefix and uses it as a host project would,
# from the installed tree alone: the README's example built with the
# README's lines for a host's CMakeLists.txt and run, built again with the
# pkg-config file and run, and the installed dwginfo run.
#   cmake -DBUILD_DIR=... -DHOST_DIR=... -DHOST=target -DGENERATOR=... -DLIBDIR=lib -DCXX=... -DHOST_FLAGS=...
#         -DDRAWING=drawing.dwg -DSPLINE_DRAWING=splines.dwg -DFORBIDDEN="source;build" -P CheckInstall.cmake
# The prefix is a new folder in the temporary folder, outside both trees;
# it is removed when every check passed.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../support/Checks.cmake)

function(expect_none_of_the_trees what text)
  foreach(tree IN LISTS FORBIDDEN)
    string(FIND "${text}" "${tree}/" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${what} names ${tree}:\n${text}")
    endif()
  endforeach()
endfunction()

# What the dynamic loader maps for a program: the project's libraries from
# the prefix, nothing from the build or the source tree.
function(expect_installed_libraries program)
  run(out ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 ${ARGN} ${program})
  # Found through the program's run path ($ORIGIN/../lib) or the library path.
  string(FIND "${out}" "${prefix}/${LIBDIR}/libMorvaBase.so" at)
  string(FIND "${out}" "${prefix}/bin/../${LIBDIR}/libMorvaBase.so" at_origin)
  if(at EQUAL -1 AND at_origin EQUAL -1)
    message(FATAL_ERROR "${program} does not load the installed libMorvaBase.so:\n${out}")
  endif()
  expect_none_of_the_trees("${program}'s libraries" "${out}")
endfunction()

if(DEFINED ENV{TMPDIR})
  set(temporary $ENV{TMPDIR})
else()
  set(temporary /tmp)
endif()
string(RANDOM LENGTH 12 name)
set(WORK_DIR ${temporary}/morvadwg-install-${name})
set(prefix ${WORK_DIR}/prefix)
run(out ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The package files name nothing of the build or the source tree.
file(GLOB_RECURSE package_files ${prefix}/*.cmake ${prefix}/*.pc)
if(NOT package_files)
  message(FATAL_ERROR "no package files under ${prefix}")
endif()
foreach(file IN LISTS package_files)
  file(READ ${file} text)
  expect_none_of_the_trees(${file} "${text}")
endforeach()
set(library ${prefix}/${LIBDIR}/libMorvaDWG.so)

# With CMake.
set(host_build ${WORK_DIR}/host)
run(out ${CMAKE_COMMAND} -S ${HOST_DIR} -B ${host_build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
run(out ${CMAKE_COMMAND} --build ${host_build})
expect_installed_libraries(${host_build}/${HOST})
run(out ${host_build}/${HOST} ${DRAWING} ${library})
expect("${out}" "public classes: read\nplug-in: read\n")

# With pkg-config.
find_program(PKG_CONFIG pkg-config REQUIRED)
run(flags ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig ${PKG_CONFIG} --cflags --libs MorvaDWG)
string(STRIP "${flags}" flags)
separate_arguments(flags UNIX_COMMAND "${flags} ${HOST_FLAGS}")
run(out ${CXX} -std=c++17 ${HOST_DIR}/ReadmeExample.cxx ${flags} -o ${WORK_DIR}/pkg_config_host)
expect_installed_libraries(${WORK_DIR}/pkg_config_host LD_LIBRARY_PATH=${prefix}/${LIBDIR})
run(out ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/${LIBDIR} ${WORK_DIR}/pkg_config_host ${DRAWING} ${library})
expect("${out}" "public classes: read\nplug-in: read\n")

# The installed dwginfo, and the installed modules it loads for a transfer:
# the drawing's, and the model's with the B-rep builders that the SDK loads
# when a part's B-rep is built, all found in the prefix.
expect_installed_libraries(${prefix}/bin/dwginfo)
run(out ${prefix}/bin/dwginfo ${DRAWING})
expect("${out}" "read +ok")
function(expect_installed_loads out)
  string(REGEX MATCHALL "calling init: [^ \n]*" loaded "${out}")
  expect_none_of_the_trees("dwginfo's libraries" "${loaded}")
  foreach(library IN LISTS ARGN)
    if(NOT loaded MATCHES "calling init: ${prefix}/[^;]*${library}")
      message(FATAL_ERROR "dwginfo does not load the installed ${library}:\n${loaded}")
    endif()
  endforeach()
endfunction()
run(out ${CMAKE_COMMAND} -E env LD_DEBUG=files ${prefix}/bin/dwginfo --drawing ${DRAWING})
expect("${out}" "drawing +[1-9][0-9]* layers")
expect_installed_loads("${out}" "dwginfo/dwginfo-drawing\\.so" "libMorvaCore\\.so")
# A spline through many fit points needs the 2D algorithms' library.
run(out ${CMAKE_COMMAND} -E env LD_DEBUG=files ${prefix}/bin/dwginfo --drawing ${SPLINE_DRAWING})
expect("${out}" "drawing +[1-9][0-9]* layers")
expect_installed_loads("${out}" "dwginfo/dwginfo-drawing\\.so" "libMorvaCoreAlgo2d\\.so")
run(out ${CMAKE_COMMAND} -E env LD_DEBUG=files ${prefix}/bin/dwginfo --model ${DRAWING})
expect("${out}" "model +transferred")
expect("${out}" "solid")
expect_installed_loads("${out}" "dwginfo/dwginfo-transfer\\.so" "libMorvaCoreBRep\\.so" "libMorvaACISBRep\\.so")

file(REMOVE_RECURSE ${WORK_DIR})
