# Fails unless the dynamic symbol table of a shared library holds exactly the
# entry points its public header marks with the export macro.
# Run: cmake -DNM=<nm> -DLIBRARY=<.so> -DHEADER=<.h> -DMACRO=<KEMAPI> -P
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${HEADER} decls REGEX "^${MACRO} ")
set(expected "")
foreach(line ${decls})
  string(REGEX REPLACE "^${MACRO} [A-Za-z_ *]+[ *]([A-Za-z_0-9]+)\\(.*" "\\1" name "${line}")
  list(APPEND expected ${name})
endforeach()
list(SORT expected)

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE table RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(actual "")
foreach(line ${lines})
  # "address type name": absolute symbols (type A) are the linker's version
  # nodes, not code.
  if(line MATCHES "^[0-9a-fA-F]+ ([A-Za-z]) ([^ @]+)" AND NOT CMAKE_MATCH_1 STREQUAL "A")
    list(APPEND actual ${CMAKE_MATCH_2})
  endif()
endforeach()
list(SORT actual)

if(NOT expected)
  message(FATAL_ERROR "no ${MACRO} declarations found in ${HEADER}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports\n  ${actual}\nbut ${HEADER} declares\n  ${expected}")
endif()
message(STATUS "${LIBRARY}: exactly the ${MACRO} entry points")
