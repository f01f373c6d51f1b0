# Read by cpack before it writes the package: puts the number of exercise types the built
# program offers into the description, counted from `qinghe-cli list --available`, one row
# a line. QINGHE_CLI is set by the file that includes this one.
execute_process(COMMAND "${QINGHE_CLI}" list --available --format tsv
    OUTPUT_VARIABLE rows RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${QINGHE_CLI} list --available failed (${status}): ${errors}")
endif()
string(REGEX REPLACE "[^\n]" "" line_ends "${rows}")
string(LENGTH "${line_ends}" exercise_types)
if(exercise_types EQUAL 0)
    message(FATAL_ERROR "${QINGHE_CLI} list --available listed no exercise type")
endif()
string(REPLACE "@EXERCISE_TYPES@" "${exercise_types}" CPACK_PACKAGE_DESCRIPTION
    "${CPACK_PACKAGE_DESCRIPTION}")
