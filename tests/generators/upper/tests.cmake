# The grade-six fraction sheet in the print-settings window on a real X display, grabbed to
# grade_six_sheet.png in the build folder (copied to docs/ by hand when the look changes).
add_executable(grade_six_sheet_shot ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/sheet_shot/grade_six_sheet_shot.cpp)
target_link_libraries(grade_six_sheet_shot PRIVATE qinghe_generators qinghe_catalog qinghe_worksheet_qt Qt6::Widgets)
target_include_directories(grade_six_sheet_shot PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    add_test(NAME generators_upper_grade_six_sheet
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x800x24"
            $<TARGET_FILE:grade_six_sheet_shot> ${CMAKE_BINARY_DIR}/grade_six_sheet.png)
    set_tests_properties(generators_upper_grade_six_sheet PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb"
        RESOURCE_LOCK virtual_display)
endif()
