# The command-line export is tested here, next to the commands it drives.
list(APPEND sources ${QINGHE_SOURCE_ROOT}/cli/cli_export.cpp)
# cli_files_test runs the built program.
cmake_language(DEFER CALL add_dependencies test_worksheet_print qinghe-cli)
