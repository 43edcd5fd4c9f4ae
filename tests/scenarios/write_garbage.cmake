# cmake -DFILE=path -P write_garbage.cmake: replaces the file with bytes no reader accepts.
string(ASCII 1 2 255 254 _bytes)
file(WRITE "${FILE}" "${_bytes}[[[ not = a config\n${_bytes}")
