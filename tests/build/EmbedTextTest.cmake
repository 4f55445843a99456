# The agreement's embedding step on a text with line feeds, and on the same text with CRLF as a
# checkout may leave it: the first is embedded, the second stops the build with a message that
# names the file and the carriage return, and leaves no include file behind.
#   cmake -DEMBED=<EmbedText.cmake> -DWORK=<scratch folder> -P EmbedTextTest.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(embed name content)
    file(WRITE "${WORK}/${name}.txt" "${content}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" "-DINPUT=${WORK}/${name}.txt" "-DOUTPUT=${WORK}/${name}.inc"
                -P "${EMBED}"
        RESULT_VARIABLE result
        OUTPUT_QUIET
        ERROR_VARIABLE error)
    set(result "${result}" PARENT_SCOPE)
    set(error "${error}" PARENT_SCOPE)
endfunction()

embed(lf "LICENCE\nSome lines end with a blank. \n")
if(NOT result EQUAL 0 OR NOT EXISTS "${WORK}/lf.inc")
    message(FATAL_ERROR "a text with line feeds was not embedded: ${error}")
endif()

embed(crlf "LICENCE\r\nSome lines end with a blank. \r\n")
if(result EQUAL 0)
    message(FATAL_ERROR "a text with carriage returns was embedded")
endif()
# CMake wraps the message to the width of a terminal.
string(REGEX REPLACE "[ \n]+" " " error "${error}")
if(NOT error MATCHES "crlf\\.txt holds a carriage return")
    message(FATAL_ERROR "the message does not say what is wrong:\n${error}")
endif()
if(EXISTS "${WORK}/crlf.inc" OR EXISTS "${WORK}/crlf.inc.tmp")
    message(FATAL_ERROR "an include file was written all the same")
endif()
