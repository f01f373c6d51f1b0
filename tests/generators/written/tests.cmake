# A written-addition and a long-division sheet in the print-settings window on a real X
# display, grabbed to written_addition_sheet.png and written_division_sheet.png in the build
# folder (copied to docs/ by hand when the look changes).
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND TARGET grade_six_sheet_shot)
    set(written_shots
        written_addition_sheet 一年级_上册_竖式计算_两位数加两位数_进位加__51
        written_division_sheet 四年级_上册_竖式计算_笔算除法_有余数__49)
    while(written_shots)
        list(POP_FRONT written_shots picture key)
        add_test(NAME generators_${picture}
            COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x800x24"
                $<TARGET_FILE:grade_six_sheet_shot> ${CMAKE_BINARY_DIR}/${picture}.png ${key})
        set_tests_properties(generators_${picture} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=xcb"
            RESOURCE_LOCK virtual_display)
    endwhile()
endif()
