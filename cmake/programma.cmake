# A program on the console toolkit, from one call:
#
#   ventje_programma(DOEL BESCHRIJVING programma.json [MAP map] [COPYRIGHT tekst])
#
# links the target DOEL to the console its toolchain builds for, and makes
# what that host needs around it:
# - the native toolchain: a terminal program (Ventje::terminal);
# - mingw-w64: a Windows .exe (Ventje::windows), with an icon where the
#   description names one, and version information where the project has a
#   version (COPYRIGHT goes into it);
# - emscripten: a page (Ventje::web), index.html and ventje.js in MAP
#   (by default pagina/ in the current build folder), which opens from disk
#   and installs as an app when served.
# The description file (JSON) says how the hosts present the program:
#   "naam"         the window's title on every console; the .exe's and the
#                  app's name
#   "titel", "beschrijving"   the page's title and description
#   "kolommen", "rijen"       the cells the program draws: the page's window
#   "knoppen"      the page's touch buttons, each [KeyboardEvent code,
#                  label, name for a screen reader]; may be []
#   "pictogram"    optional: an SVG drawing, relative to the file: the
#                  .exe's and the page's icon (the page has the toolkit's
#                  own where none is named)
#
# The game's own build uses this file from the source tree; the installed
# toolkit has a copy of it, and of the parts it needs, in the same folders
# relative to each other, so that both find them the same way.

set(VENTJE_DELEN ${CMAKE_CURRENT_LIST_DIR}/..)
include(${VENTJE_DELEN}/pakket/pictogram.cmake)
if(WIN32)
  include(${VENTJE_DELEN}/pakket/windows.cmake)
endif()
if(EMSCRIPTEN)
  include(${VENTJE_DELEN}/console/web/pagina.cmake)
endif()

function(ventje_programma doel)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BESCHRIJVING;MAP;COPYRIGHT" "")
  if(NOT arg_BESCHRIJVING)
    message(FATAL_ERROR "ventje_programma(${doel}): BESCHRIJVING (the description file) is missing")
  endif()
  if(WIN32)
    set(console windows)
  elseif(EMSCRIPTEN)
    set(console web)
  else()
    set(console terminal)
  endif()
  if(NOT TARGET Ventje::${console})
    message(FATAL_ERROR "ventje_programma(${doel}): this toolkit has no ${console} console (Ventje::${console}); "
                        "build and install the toolkit with this program's toolchain")
  endif()
  target_link_libraries(${doel} PRIVATE Ventje::${console})

  get_filename_component(json ${arg_BESCHRIJVING} ABSOLUTE)
  get_filename_component(json_map ${json} DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json})
  file(READ ${json} beschrijving)
  string(JSON naam GET "${beschrijving}" naam)
  string(JSON pictogram ERROR_VARIABLE geen_pictogram GET "${beschrijving}" pictogram)
  if(geen_pictogram)
    set(pictogram "")
  else()
    get_filename_component(pictogram ${pictogram} ABSOLUTE BASE_DIR ${json_map})
  endif()

  # The window's title, as the toolkit looks for it: a definition of the
  # program's own, which keeps the library's empty one out.
  string(REPLACE "\\" "\\\\" c_naam "${naam}")
  string(REPLACE "\"" "\\\"" c_naam "${c_naam}")
  set(bron ${CMAKE_CURRENT_BINARY_DIR}/${doel}_venstertitel.cpp)
  file(WRITE ${bron}.nieuw "extern const char ventje_venstertitel[] = \"${c_naam}\";\n")
  configure_file(${bron}.nieuw ${bron} COPYONLY)  # touched only when it changes
  target_sources(${doel} PRIVATE ${bron})

  if(WIN32)
    ventje_windows_bronnen(${doel} "${json}" "${pictogram}" "${arg_COPYRIGHT}")
  elseif(EMSCRIPTEN)
    if(NOT arg_MAP)
      set(arg_MAP ${CMAKE_CURRENT_BINARY_DIR}/pagina)
    endif()
    if(NOT pictogram)
      set(pictogram ${VENTJE_SVG})
    endif()
    ventje_pagina(${doel} ${arg_MAP} ${json} ${pictogram})
  endif()
endfunction()
