# What the tests' CMake scripts share: running a program, and checking what
# it printed and returned.

# Runs a command; out_var gets its standard output and error, rc_var its
# exit code.
function(run_command out_var rc_var)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

# Runs a command that must succeed; out_var gets what it printed.
function(run out_var)
  run_command(out rc ${ARGN})
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}\nexited with ${rc}:\n${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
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
