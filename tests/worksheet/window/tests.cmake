# The window on a real X display: grabs the 100-question sheet into the build folder.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    add_test(NAME worksheet_window_real_display
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x800x24"
            $<TARGET_FILE:${target}> --gtest_filter=PrintWindowScreenshot.*)
    set_tests_properties(worksheet_window_real_display PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QINGHE_SCREENSHOT=${CMAKE_BINARY_DIR}/print_window.png"
        RESOURCE_LOCK virtual_display)
endif()

# The form seen whole at 150 % as well (QT_SCALE_FACTOR, as on a high-density screen).
add_test(NAME worksheet_window_form_at_150_percent
    COMMAND $<TARGET_FILE:${target}> --gtest_filter=PrintWindowFormFit.*)
set_tests_properties(worksheet_window_form_at_150_percent PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1.5")
