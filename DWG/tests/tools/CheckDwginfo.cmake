# Runs dwginfo and checks what it prints and returns.
#   cmake -DDWGINFO=path/to/dwginfo -DDRAWING=drawing.dwg -DCASE=<case> -P CheckDwginfo.cmake
# Cases:
#   libraries  it loads the SDK's base library, and neither its data model
#              nor Open CASCADE nor oneTBB (the transfer's libraries)
#   read       a drawing is read and described; exit 0
#   several    a drawing and a missing file: both described; exit 1
#   transfer   --model and --drawing, handed to dwginfo-transfer; exit 0

cmake_minimum_required(VERSION 3.25)

function(run out_var rc_var)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

function(expect text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "expected /${pattern}/ in:\n${text}")
  endif()
endfunction()

function(expect_code rc code text)
  if(NOT rc STREQUAL "${code}")
    message(FATAL_ERROR "exit code ${rc}, expected ${code}:\n${text}")
  endif()
endfunction()

if(CASE STREQUAL "libraries")
  # What the dynamic loader maps for the program, as ldd lists it.
  run(out rc ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 ${DWGINFO})
  expect_code("${rc}" 0 "${out}")
  expect("${out}" "libMorvaBase\\.so")
  if(out MATCHES "(libMorvaCore|libMorvaView|libTK[A-Za-z0-9]*|libtbb)\\.so")
    message(FATAL_ERROR "dwginfo loads ${CMAKE_MATCH_1}:\n${out}")
  endif()
elseif(CASE STREQUAL "read")
  run(out rc ${DWGINFO} ${DRAWING})
  expect_code("${rc}" 0 "${out}")
  expect("${out}" "read +ok")
  expect("${out}" "objects +[1-9][0-9]*\n")
  expect("${out}" "object map +[1-9][0-9]* objects")
elseif(CASE STREQUAL "several")
  run(out rc ${DWGINFO} ${DRAWING} ${DRAWING}.missing)
  expect_code("${rc}" 1 "${out}")
  expect("${out}" "read +ok.*missing\n +read +failed")
elseif(CASE STREQUAL "transfer")
  run(out rc ${DWGINFO} --model --drawing ${DRAWING})
  expect_code("${rc}" 0 "${out}")
  expect("${out}" "read +ok")
  expect("${out}" "model +transferred")
  expect("${out}" "drawing +[1-9][0-9]* layers, [1-9][0-9]* sheets")
  run(out rc ${DWGINFO} --drawing ${DRAWING}.missing)
  expect_code("${rc}" 1 "${out}")
  expect("${out}" "read +failed")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
