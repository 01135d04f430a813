# The page around a program on the browser console: the folder MAP holds
# index.html and krijt.js, the program's WebAssembly packed inside it.
# BESCHRIJVING is the program's own side of the page, its description file
# as krijt_programma has checked and completed it (samenstellen.py reads
# it); SVG its icon.
find_program(KRIJT_PYTHON3 python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
# The page's parts are beside this file, in the source tree and installed.
set(KRIJT_WEB ${CMAKE_CURRENT_LIST_DIR})
include(${KRIJT_WEB}/thuis.cmake)

include(${KRIJT_WEB}/node.cmake)

function(krijt_pagina doel map beschrijving svg regelinvoer)
  # Linked beside the page, then packed into it.
  set(bouw ${CMAKE_CURRENT_BINARY_DIR}/${doel}-wasm)
  set_target_properties(${doel} PROPERTIES OUTPUT_NAME krijt RUNTIME_OUTPUT_DIRECTORY ${bouw})
  # Asyncify instruments what may be on the stack while the program waits:
  # the program's own code, the toolkit's, and where the program reads
  # typed lines, the C and C++ libraries' reading of stdin. The libraries'
  # functions that never wait it leaves as they are (nooit_wachtend.txt,
  # and met_regelinvoer.txt, the C++ library but its reading). A program
  # built without the line input reads nothing (zonder_regelinvoer.cpp),
  # and none of the libraries' reading waits (zonder_regelinvoer.txt).
  if(regelinvoer)
    set(lijsten nooit_wachtend.txt met_regelinvoer.txt)
  else()
    set(lijsten nooit_wachtend.txt zonder_regelinvoer.txt)
    target_sources(${doel} PRIVATE ${KRIJT_WEB}/zonder_regelinvoer.cpp)
  endif()
  set(weg ${CMAKE_CURRENT_BINARY_DIR}/${doel}_nooit_wachtend.txt)
  set(tekst "")
  set(delen "")
  foreach(lijst ${lijsten})
    file(READ ${KRIJT_WEB}/${lijst} deel)
    string(APPEND tekst "${deel}")
    list(APPEND delen ${KRIJT_WEB}/${lijst})
  endforeach()
  file(WRITE ${weg}.nieuw "${tekst}")
  configure_file(${weg}.nieuw ${weg} COPYONLY)  # touched only when it changes
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${delen})
  # Smallest first: -Oz. No file system, a small malloc. The page calls
  # main itself (start.js), in a task after the runtime's start.
  target_link_options(${doel} PRIVATE -Oz -sMODULARIZE=1 -sEXPORT_NAME=maakKrijt -sFILESYSTEM=0
                      -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=callMain
                      -sMALLOC=emmalloc -sASYNCIFY_REMOVE=@${weg}
                      --pre-js=${KRIJT_WEB}/laden.js)
  set_property(TARGET ${doel} APPEND PROPERTY LINK_DEPENDS ${KRIJT_WEB}/laden.js ${weg})
  krijt_node_bij_link(${doel})
  add_custom_command(TARGET ${doel} POST_BUILD
    COMMAND ${KRIJT_PYTHON3} ${KRIJT_WEB}/inpakken.py ${bouw}/krijt.js ${bouw}/krijt.wasm ${map}/krijt.js
    VERBATIM)
  # index.html: the markup, the style and the script's parts in one file.
  file(GLOB delen CONFIGURE_DEPENDS ${KRIJT_WEB}/pagina.html ${KRIJT_WEB}/*.css ${KRIJT_WEB}/*.js
       ${KRIJT_WEB}/palet.txt ${KRIJT_WEB}/samenstellen.py)
  add_custom_command(OUTPUT ${map}/index.html
    COMMAND ${CMAKE_COMMAND} -E make_directory ${map}
    COMMAND ${KRIJT_PYTHON3} ${KRIJT_WEB}/samenstellen.py ${beschrijving} ${map}/index.html
    DEPENDS ${delen} ${beschrijving}
    VERBATIM)
  add_custom_target(${doel}-pagina ALL DEPENDS ${map}/index.html)
  krijt_thuis(${doel} ${map} ${beschrijving} ${svg})
endfunction()
