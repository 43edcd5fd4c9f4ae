# Warnings every target of the project builds with.
add_library(zad_warnings INTERFACE)
target_compile_options(zad_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
