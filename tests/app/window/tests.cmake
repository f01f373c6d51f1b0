# The real program on a virtual display (xvfb-run): its main window appears with its title.
# The tests that start a virtual display share one lock: xvfb-run -a can hand two parallel
# runs the same display number.
add_test(NAME app_window_real_program
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/real_program_test.sh
        $<TARGET_FILE:qinghe-suanpan>)
set_tests_properties(app_window_real_program PROPERTIES TIMEOUT 90 SKIP_RETURN_CODE 77
    RESOURCE_LOCK virtual_display)

# The form seen whole at 150 % as well (QT_SCALE_FACTOR, as on a high-density screen).
add_test(NAME app_window_form_at_150_percent
    COMMAND $<TARGET_FILE:${target}> --gtest_filter=MainWindowFormFit.*)
set_tests_properties(app_window_form_at_150_percent PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1.5")
