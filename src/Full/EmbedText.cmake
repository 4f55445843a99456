# Turns a text file into the lines of a C++ wide string literal, one source line per line of
# text, so that the file stays the one place where the text is edited.
#   cmake -DINPUT=<text file> -DOUTPUT=<include file> -P EmbedText.cmake
# The text must go into the program as it stands in the file, and a checkout that turned its
# line ends into CRLF must not be built. Read as text, the file would come without the
# carriage returns that stand before line feeds, so its bytes are searched, one blank before
# each, for 0d.
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE ".." " \\0" bytes "${bytes}")
string(FIND "${bytes}" " 0d" carriage_return)
if(NOT carriage_return EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds a carriage return: its lines must end with a line feed "
                        "alone. Convert it (dos2unix), or check it out again with the line "
                        "ends that .gitattributes asks for.")
endif()
file(READ "${INPUT}" text)
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\t" "\\t" text "${text}")
string(REPLACE "\n" "\\n\"\n    L\"" text "${text}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT}; edit that file instead.\n    L\"${text}\"\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
