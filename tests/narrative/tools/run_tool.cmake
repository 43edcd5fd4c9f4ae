# Runs zad-story with ARGS ("|"-separated) in WORKDIR (standard input from INPUT when given) and compares its
# standard output with EXPECTED and its exit status with EXPECTED_RC.
if(DEFINED INPUT AND EXISTS "${INPUT}")
  set(_input INPUT_FILE "${INPUT}")
else()
  set(_input INPUT_FILE /dev/null)
endif()
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND "${TOOL}" ${ARGS}
                WORKING_DIRECTORY "${WORKDIR}"
                ${_input}
                OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
file(READ "${EXPECTED}" _expected)
if(NOT _out STREQUAL _expected)
  string(RANDOM LENGTH 8 _tag)
  set(_actual "${CMAKE_CURRENT_BINARY_DIR}/zad_story_actual_${_tag}.txt")
  file(WRITE "${_actual}" "${_out}")
  execute_process(COMMAND diff -u "${EXPECTED}" "${_actual}" OUTPUT_VARIABLE _diff)
  file(REMOVE "${_actual}")
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${_diff}\nstandard error:\n${_err}")
endif()
if(NOT _rc STREQUAL "${EXPECTED_RC}")
  message(FATAL_ERROR "exit status ${_rc}, expected ${EXPECTED_RC}\nstandard error:\n${_err}")
endif()
