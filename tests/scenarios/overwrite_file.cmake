# cmake -DFILE=path -DTEXT=text -P overwrite_file.cmake: replaces the file's bytes with the text
# (the file must exist: a damaged file, not a missing one).
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} does not exist")
endif()
file(WRITE "${FILE}" "${TEXT}")
