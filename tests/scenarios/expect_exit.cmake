# cmake -DPROGRAM=path "-DARGS=shell words" -DCODE=N -DPATTERN=regex -P expect_exit.cmake: runs
# the program with the arguments as a shell reads them (so '' is an empty argument) and fails
# unless it exits with code N and its error output matches the regular expression.
execute_process(COMMAND sh -c "exec \"${PROGRAM}\" ${ARGS}" RESULT_VARIABLE _code ERROR_VARIABLE _err
                OUTPUT_QUIET TIMEOUT 30)
if(NOT _code STREQUAL "${CODE}")
  message(FATAL_ERROR "exit code ${_code}, expected ${CODE}; error output:\n${_err}")
endif()
if(NOT _err MATCHES "${PATTERN}")
  message(FATAL_ERROR "error output does not match '${PATTERN}':\n${_err}")
endif()
