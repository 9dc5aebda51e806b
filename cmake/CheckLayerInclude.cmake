# Compiles one file that includes HEADER, with the include roots of one engine layer and of the layers
# below it (ROOTS, separated by "|"), and checks the outcome: EXPECT "refused" wants the header not to
# be found, EXPECT "found" wants the file to compile.
#   cmake -DCOMPILER=c++ -DROOTS="a|b" -DHEADER=platform/ui/UICanvas.h -DEXPECT=refused -DWORK=dir -P ...
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/probe.cpp" "#include \"${HEADER}\"\n")
string(REPLACE "|" ";" roots "${ROOTS}")
set(flags -std=c++20 -fsyntax-only)
foreach(root IN LISTS roots)
    list(APPEND flags "-I${root}")
endforeach()
execute_process(COMMAND "${COMPILER}" ${flags} "${WORK}/probe.cpp"
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(EXPECT STREQUAL "refused")
    if(status EQUAL 0)
        message(FATAL_ERROR "${HEADER} was found from a layer below it")
    endif()
    string(FIND "${errors}" "${HEADER}: No such file" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The probe failed, but not because ${HEADER} was out of reach:\n${errors}")
    endif()
elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "${HEADER} does not compile from its own layer:\n${errors}")
endif()
