# Runs dwginfo and checks what it prints and returns.
#   cmake -DDWGINFO=path/to/dwginfo -DDRAWING=drawing.dwg -DCASE=<case> -P CheckDwginfo.cmake
# Cases:
#   libraries  it loads the SDK's base library, and neither its data model
#              nor Open CASCADE nor oneTBB (the transfer's libraries); with
#              --drawing it loads the module dwginfo-drawing.so and the
#              data model, and none of the B-rep builders or Open CASCADE's
#              modelling libraries
#   read       a drawing is read and described; exit 0
#   several    a drawing and a missing file: both described; exit 1
#   transfer   --model and --drawing, run by the module dwginfo-transfer.so,
#              and --drawing alone, by dwginfo-drawing.so; exit 0

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../support/Checks.cmake)

if(CASE STREQUAL "libraries")
  # What the dynamic loader maps for the program, as ldd lists it.
  run_command(out rc ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 ${DWGINFO})
  expect_code("${rc}" 0 "${out}")
  expect("${out}" "libMorvaBase\\.so")
  if(out MATCHES "(libMorvaCore|libMorvaView|libTK[A-Za-z0-9]*|libtbb)\\.so")
    message(FATAL_ERROR "dwginfo loads ${CMAKE_MATCH_1}:\n${out}")
  endif()
  # What it loads, as the loader reports it, for a drawing.
  run_command(out rc ${CMAKE_COMMAND} -E env LD_DEBUG=files ${DWGINFO} --drawing ${DRAWING})
  expect_code("${rc}" 0 "${out}")
  string(REGEX MATCHALL "calling init: [^ \n]*" loaded "${out}")
  expect("${loaded}" "/dwginfo-drawing\\.so")
  expect("${loaded}" "/libMorvaCore\\.so")
  if(loaded MATCHES "(libMorvaCoreBRep|libMorvaACISBRep|libTKTopAlgo|libTKPrim|libTKShHealing)\\.so")
    message(FATAL_ERROR "dwginfo --drawing loads ${CMAKE_MATCH_1}:\n${loaded}")
  endif()
elseif(CASE STREQUAL "read")
  run_command(out rc ${DWGINFO} ${DRAWING})
  expect_code("${rc}" 0 "${out}")
  expect("${out}" "read +ok")
  expect("${out}" "objects +[1-9][0-9]*\n")
  expect("${out}" "object map +[1-9][0-9]* objects")
elseif(CASE STREQUAL "several")
  run_command(out rc ${DWGINFO} ${DRAWING} ${DRAWING}.missing)
  expect_code("${rc}" 1 "${out}")
  expect("${out}" "read +ok.*missing\n +read +failed")
elseif(CASE STREQUAL "transfer")
  run_command(out rc ${DWGINFO} --model --drawing ${DRAWING})
  expect_code("${rc}" 0 "${out}")
  expect("${out}" "read +ok")
  expect("${out}" "model +transferred")
  expect("${out}" "drawing +[1-9][0-9]* layers, [1-9][0-9]* sheets")
  run_command(out rc ${DWGINFO} --drawing ${DRAWING})
  expect_code("${rc}" 0 "${out}")
  expect("${out}" "drawing +[1-9][0-9]* layers, [1-9][0-9]* sheets")
  if(out MATCHES "model +transferred")
    message(FATAL_ERROR "a run with --drawing alone describes the model:\n${out}")
  endif()
  run_command(out rc ${DWGINFO} --drawing ${DRAWING}.missing)
  expect_code("${rc}" 1 "${out}")
  expect("${out}" "read +failed")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
