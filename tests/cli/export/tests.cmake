# cli_files_test runs the built program.
cmake_language(DEFER CALL add_dependencies test_cli_export qinghe-cli)
