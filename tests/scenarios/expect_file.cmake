# cmake -DFILE=path -DPATTERN=regex -P expect_file.cmake: fails unless the file exists and its
# text matches the regular expression somewhere.
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} does not exist")
endif()
file(READ "${FILE}" _text)
if(NOT _text MATCHES "${PATTERN}")
  message(FATAL_ERROR "${FILE} does not match '${PATTERN}':\n${_text}")
endif()
