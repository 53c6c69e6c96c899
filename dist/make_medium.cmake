# Writes the installer's medium: `cmake --install` into a staging folder,
# then every program, library, help file and icon flat in OUT with the
# dictionary set and the INSTALL.LST that names them.
#   cmake -DBUILD=build -DOUT=medium -DKEMCOMPILE=... [-DDIC=dir] -P make_medium.cmake
file(REMOVE_RECURSE ${OUT})
set(stage ${OUT}/.stage)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${stage} failed")
endif()

set(exe_files)
file(GLOB programs ${stage}/bin/*)
file(GLOB libraries ${stage}/lib*/*.so ${stage}/lib*/*/*.so)
file(GLOB_RECURSE help ${stage}/share/kem/KEMOS2.HLP)
file(GLOB_RECURSE icon ${stage}/share/icons/*/kem.svg)
foreach(f ${programs} ${libraries} ${help} ${icon})
  get_filename_component(name ${f} NAME)
  # The installer itself runs from the medium and is not installed.
  if(name STREQUAL "kem-install")
    file(COPY ${f} DESTINATION ${OUT})
    continue()
  endif()
  file(COPY ${f} DESTINATION ${OUT})
  list(APPEND exe_files ${name})
endforeach()

# The dictionary set: the one built from the open data when there is one,
# else an empty set, so that the medium can always be tried end to end.
set(dic_files)
if(NOT DIC OR NOT EXISTS ${DIC}/kemdic01)
  set(DIC ${stage}/dic)
  execute_process(COMMAND ${KEMCOMPILE} empty-set ${DIC} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kemcompile empty-set failed")
  endif()
endif()
file(GLOB dics LIST_DIRECTORIES false ${DIC}/*)
foreach(f ${dics})
  get_filename_component(name ${f} NAME)
  if(name STREQUAL "KEMHIS.DAT")
    continue()
  endif()
  file(COPY ${f} DESTINATION ${OUT})
  list(APPEND dic_files ${name})
endforeach()

set(lst "[EXE]\n")
foreach(n ${exe_files})
  string(APPEND lst "${n}\n")
endforeach()
string(APPEND lst "[DIC]\n")
foreach(n ${dic_files})
  string(APPEND lst "${n}\n")
endforeach()
file(WRITE ${OUT}/INSTALL.LST "${lst}")
file(REMOVE_RECURSE ${stage})
message(STATUS "medium written to ${OUT}: start kem-install there")
