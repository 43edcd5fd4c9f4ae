# Writes the licence texts of every library and font the game ships into one JSON list for the
# credits' licence scroller: [{"name": ..., "package": ..., "text": ...}, ...]. The texts are the
# installed Debian packages' own copyright files, read as they are.
#
#   cmake -DOUT=FILE "-DENTRIES=Name|package;Name|package..." -P collect_licenses.cmake
#
# A package whose copyright file is missing stops the build: a game must not ship a library
# without its licence.
if(NOT OUT OR NOT ENTRIES)
  message(FATAL_ERROR "collect_licenses: OUT and ENTRIES are required")
endif()
set(_json "[]")
set(_index 0)
foreach(_entry IN LISTS ENTRIES)
  string(REPLACE "|" ";" _parts "${_entry}")
  list(GET _parts 0 _name)
  list(GET _parts 1 _package)
  # Newer releases rename some library packages (a "t64" suffix): take whichever is installed.
  file(GLOB _candidates /usr/share/doc/${_package}/copyright /usr/share/doc/${_package}t64/copyright)
  list(LENGTH _candidates _found)
  if(_found EQUAL 0)
    message(FATAL_ERROR "collect_licenses: /usr/share/doc/${_package}/copyright is missing; run scripts/install-deps")
  endif()
  list(GET _candidates 0 _file)
  file(READ ${_file} _text)
  string(JSON _json SET "${_json}" ${_index} "{}")
  string(JSON _json SET "${_json}" ${_index} name "\"${_name}\"")
  string(JSON _json SET "${_json}" ${_index} package "\"${_package}\"")
  # The text goes in through a JSON string so every quote and backslash is escaped.
  string(REPLACE "\\" "\\\\" _escaped "${_text}")
  string(REPLACE "\"" "\\\"" _escaped "${_escaped}")
  string(REPLACE "\t" "    " _escaped "${_escaped}")
  string(REPLACE "\r" "" _escaped "${_escaped}")
  string(REPLACE "\n" "\\n" _escaped "${_escaped}")
  string(JSON _json SET "${_json}" ${_index} text "\"${_escaped}\"")
  math(EXPR _index "${_index} + 1")
endforeach()
get_filename_component(_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${_dir})
file(WRITE ${OUT}.part "${_json}\n")
file(RENAME ${OUT}.part ${OUT})
