# Run by ctest: registers each test of `program` as a process of its own. A test is labelled with the names of the
# folders it lies in, and with the lines of a LABELS file in its own folder.
set(listing ${program}.xml)
execute_process(COMMAND ${program} --gtest_list_tests --gtest_output=xml:${listing}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Brackets and semicolons, which a parameter's printed value may hold, would upset CMake's lists.
file(READ ${listing} xml)
string(REGEX REPLACE "[][;]" "" xml "${xml}")
string(REGEX MATCHALL "<test(suite|case) [^>]*" lines "${xml}")
foreach(line IN LISTS lines)
    if(line MATCHES "<testsuite name=\"([^\"]+)\"")
        set(suite ${CMAKE_MATCH_1})
    elseif(line MATCHES "<testcase name=\"([^\"]+)\"")
        set(name ${suite}.${CMAKE_MATCH_1})
    endif()
    if(line MATCHES "file=\"([^\"]*/)?tests/([^\"]+)/[^/\"]+\"")
        set(folder ${CMAKE_MATCH_2})
        string(REPLACE "/" ";" labels ${folder})
        if(EXISTS ${tests_folder}/${folder}/LABELS)
            file(STRINGS ${tests_folder}/${folder}/LABELS more)
            list(APPEND labels ${more})
        endif()
        add_test(${name} ${program} --gtest_filter=${name})
        set_tests_properties(${name} PROPERTIES LABELS "${labels}")
    endif()
endforeach()
