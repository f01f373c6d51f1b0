# Writes a help2man include file with one section per qinghe-cli command, each holding the
# command's own --help text as it prints it.
#   cmake -DCLI=path/to/qinghe-cli -DOUTPUT=file.h2m -P man_commands.cmake
set(text "")
foreach(command IN ITEMS drill list generate compose)
    execute_process(COMMAND ${CLI} ${command} --help
        OUTPUT_VARIABLE help RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CLI} ${command} --help failed: ${status}")
    endif()
    # roff: backslashes are escapes, and a line must not start with a control character.
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
    string(TOUPPER "${command}" title)
    string(APPEND text "[${title} COMMAND]\n.nf\n${help}.fi\n\n")
endforeach()
string(APPEND text "[SEE ALSO]\n.BR qinghe-suanpan (1)\n")
file(WRITE ${OUTPUT} "${text}")
