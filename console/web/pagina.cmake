# The page around a program on the browser console: the folder MAP holds
# index.html and ventje.js, the program's WebAssembly packed inside it.
# SPEL is the program's own side of the page, a JSON file: its title, its
# name, its description, its window's size and its touch buttons (see
# samenstellen.py); SVG its icon.
find_program(VENTJE_PYTHON3 python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
# The page's parts are beside this file, in the source tree and installed.
set(VENTJE_WEB ${CMAKE_CURRENT_LIST_DIR})
include(${VENTJE_WEB}/thuis.cmake)

function(ventje_pagina doel map spel svg)
  # Linked beside the page, then packed into it.
  set(bouw ${CMAKE_CURRENT_BINARY_DIR}/${doel}-wasm)
  set_target_properties(${doel} PROPERTIES OUTPUT_NAME ventje RUNTIME_OUTPUT_DIRECTORY ${bouw})
  # Smallest first: -Oz; the library's and libc's functions never wait, so
  # Asyncify leaves them as they are (nooit_wachtend.txt) and instruments
  # the program's own code only; no file system, a small malloc. The page
  # calls main itself (start.js), in a task after the runtime's start.
  target_link_options(${doel} PRIVATE -Oz -sMODULARIZE=1 -sEXPORT_NAME=maakVentje -sFILESYSTEM=0
                      -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=callMain
                      -sMALLOC=emmalloc -sASYNCIFY_REMOVE=@${VENTJE_WEB}/nooit_wachtend.txt
                      --pre-js=${VENTJE_WEB}/laden.js)
  set_property(TARGET ${doel} APPEND PROPERTY LINK_DEPENDS ${VENTJE_WEB}/laden.js ${VENTJE_WEB}/nooit_wachtend.txt)
  add_custom_command(TARGET ${doel} POST_BUILD
    COMMAND ${VENTJE_PYTHON3} ${VENTJE_WEB}/inpakken.py ${bouw}/ventje.js ${bouw}/ventje.wasm ${map}/ventje.js
    VERBATIM)
  # index.html: the markup, the style and the script's parts in one file.
  file(GLOB delen CONFIGURE_DEPENDS ${VENTJE_WEB}/pagina.html ${VENTJE_WEB}/*.css ${VENTJE_WEB}/*.js
       ${VENTJE_WEB}/palet.txt ${VENTJE_WEB}/samenstellen.py)
  add_custom_command(OUTPUT ${map}/index.html
    COMMAND ${CMAKE_COMMAND} -E make_directory ${map}
    COMMAND ${VENTJE_PYTHON3} ${VENTJE_WEB}/samenstellen.py ${spel} ${map}/index.html
    DEPENDS ${delen} ${spel}
    VERBATIM)
  add_custom_target(${doel}-pagina ALL DEPENDS ${map}/index.html)
  ventje_thuis(${doel} ${map} ${spel} ${svg})
endfunction()
