# The command-line export is tested here, next to the commands it drives.
list(APPEND sources ${QINGHE_SOURCE_ROOT}/cli/cli_export.cpp)
