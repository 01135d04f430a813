# The page around a program on the browser console: the folder MAP holds
# index.html and krijt.js, the program's WebAssembly packed inside it.
# BESCHRIJVING is the program's own side of the page, its description file
# as krijt_programma has checked and completed it (samenstellen.py reads
# it); SVG its icon.
find_program(KRIJT_PYTHON3 python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
# The page's parts are beside this file, in the source tree and installed.
set(KRIJT_WEB ${CMAKE_CURRENT_LIST_DIR})
include(${KRIJT_WEB}/thuis.cmake)

function(krijt_pagina doel map beschrijving svg)
  # Linked beside the page, then packed into it.
  set(bouw ${CMAKE_CURRENT_BINARY_DIR}/${doel}-wasm)
  set_target_properties(${doel} PROPERTIES OUTPUT_NAME krijt RUNTIME_OUTPUT_DIRECTORY ${bouw})
  # Smallest first: -Oz; the C++ library's functions and most of libc's
  # never wait, so Asyncify leaves them as they are (nooit_wachtend.txt)
  # and instruments the program's own code, and only those of the C++
  # library that wait while they read a typed line from std::cin
  # (lezend.txt: the char streams' reading, the numbers read); libc's
  # reading (getc, scanf, fgets) it finds itself. No file system, a small
  # malloc. The page calls main itself (start.js), in a task after the
  # runtime's start.
  target_link_options(${doel} PRIVATE -Oz -sMODULARIZE=1 -sEXPORT_NAME=maakKrijt -sFILESYSTEM=0
                      -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=callMain
                      -sMALLOC=emmalloc -sASYNCIFY_REMOVE=@${KRIJT_WEB}/nooit_wachtend.txt
                      -sASYNCIFY_ADD=@${KRIJT_WEB}/lezend.txt
                      --pre-js=${KRIJT_WEB}/laden.js)
  set_property(TARGET ${doel} APPEND PROPERTY LINK_DEPENDS ${KRIJT_WEB}/laden.js ${KRIJT_WEB}/nooit_wachtend.txt
               ${KRIJT_WEB}/lezend.txt)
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
