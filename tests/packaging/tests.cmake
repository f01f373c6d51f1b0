# Packaging: the validators, the Debian package and lintian; install and uninstall; the
# installed program run as an ordinary user from its install folder.
add_test(NAME packaging_debian_package
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/package_test.sh ${CMAKE_SOURCE_DIR}
        ${CMAKE_BINARY_DIR})
set_tests_properties(packaging_debian_package PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)

# The build's install manifest is shared by every install from it.
add_test(NAME packaging_install_and_uninstall
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/install_uninstall_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(packaging_install_and_uninstall PROPERTIES TIMEOUT 300
    RESOURCE_LOCK install_manifest)

find_package(Qt6 COMPONENTS Test)
if(TARGET Qt6::Test)
    add_library(installed_run_hook MODULE ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/hook/installed_run_hook.cpp)
    target_link_libraries(installed_run_hook PRIVATE Qt6::Widgets Qt6::Test)
    add_test(NAME packaging_installed_program_saves_in_the_users_folder
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/installed_run_test.sh ${CMAKE_BINARY_DIR}
            $<TARGET_FILE:installed_run_hook>)
    set_tests_properties(packaging_installed_program_saves_in_the_users_folder PROPERTIES
        TIMEOUT 120 SKIP_RETURN_CODE 77)
endif()
