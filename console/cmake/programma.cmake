# A program on Krijt, from one call:
#
#   krijt_programma(DOEL BESCHRIJVING programma.json [MAP map] [COPYRIGHT tekst]
#                   [ZONDER_REGELINVOER])
#
# links the target DOEL to the console its toolchain builds for, and makes
# what that host needs around it:
# - the native toolchain: a terminal program (Krijt::terminal);
# - mingw-w64: a Windows .exe (Krijt::windows), with an icon where the
#   description names one, and version information where the project has a
#   version (COPYRIGHT goes into it);
# - emscripten: a page (Krijt::web), index.html and krijt.js in MAP
#   (by default pagina/ in the current build folder), which opens from disk
#   and installs as an app when served. ZONDER_REGELINVOER builds a page
#   for a program that reads no typed lines (std::cin, scanf, getchar):
#   its stdin is at its end from the start, and the page is lighter and
#   quicker without the line input. Other hosts ignore it.
# The description file (JSON) says how the hosts present the program; it is
# checked here, at configure, and every key but "naam" has a default
# (KRIJT_SLEUTELS below lists them).
#
# This file lies in the toolkit's cmake/ folder, in the source tree and
# installed (share/krijt/cmake/): the parts it needs are in the folders
# beside it, the same in both.

set(KRIJT_DELEN ${CMAKE_CURRENT_LIST_DIR}/..)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain.cmake)
include(${KRIJT_DELEN}/gedeeld/pictogram.cmake)
if(WIN32)
  include(${KRIJT_DELEN}/windows/bronnen.cmake)
endif()
if(EMSCRIPTEN)
  include(${KRIJT_DELEN}/web/pagina.cmake)
endif()

# The description file's keys: name, JSON type, default (a JSON value),
# and what it is for, which an error message repeats.
set(KRIJT_SLEUTELS
  "naam|STRING||the program's name: the window's title, the .exe's and the app's name"
  "titel|STRING|@naam@|the page's title"
  "beschrijving|STRING|\"\"|one sentence on the program: the page's description, the .exe's comment"
  "kolommen|NUMBER|80|the window the program needs, in columns (the page's first window, and where named, a smaller window shows a notice)"
  "rijen|NUMBER|25|the window the program needs, in rows (the page's first window, and where named, a smaller window shows a notice)"
  "knoppen|ARRAY|@leeg@|the page's touch buttons, each a KeyboardEvent code, a label and a name for a screen reader"
  "pictogram|STRING||an SVG drawing, relative to the file: the .exe's and the page's icon"
  "teksten|OBJECT|@object@|the page's own texts: laden, zonder_script, opnieuw, scherm, einde, afgebroken"
)
# The page's own texts and their neutral defaults.
set(KRIJT_TEKSTEN
  "laden|Het programma wordt geladen…"
  "zonder_script|Dit programma heeft JavaScript nodig."
  "opnieuw|Opnieuw starten"
  "scherm|scherm van het programma"
  "einde|Het programma is afgelopen."
  "afgebroken|Het programma is afgebroken."
)

# Stops configure: the file, the key and what is expected, in one sentence.
function(_krijt_fout json sleutel verwacht)
  message(FATAL_ERROR "${json}: \"${sleutel}\" ${verwacht}")
endfunction()

# Checks the description file json and writes it whole, defaults filled in,
# to uit: what the page's and Windows' builds read.
function(krijt_beschrijving json uit)
  file(READ ${json} tekst)
  string(JSON soort ERROR_VARIABLE fout TYPE "${tekst}")
  if(fout OR NOT soort STREQUAL "OBJECT")
    message(FATAL_ERROR "${json}: not a JSON object: ${fout}")
  endif()
  set(bekend)
  foreach(regel ${KRIJT_SLEUTELS})
    string(REGEX REPLACE "[|].*" "" sleutel "${regel}")
    list(APPEND bekend ${sleutel})
  endforeach()
  # A key the toolkit does not know: mistyped, most likely.
  string(JSON aantal LENGTH "${tekst}")
  if(aantal GREATER 0)
    math(EXPR laatste "${aantal} - 1")
    foreach(i RANGE ${laatste})
      string(JSON sleutel MEMBER "${tekst}" ${i})
      if(NOT sleutel IN_LIST bekend)
        list(JOIN bekend ", " lijst)
        _krijt_fout(${json} ${sleutel} "is not a key of a description file; the keys are: ${lijst}")
      endif()
    endforeach()
  endif()
  foreach(regel ${KRIJT_SLEUTELS})
    string(REGEX MATCH "^([^|]*)[|]([^|]*)[|]([^|]*)[|](.*)$" regel "${regel}")
    set(sleutel ${CMAKE_MATCH_1})
    set(type ${CMAKE_MATCH_2})
    set(standaard "${CMAKE_MATCH_3}")
    set(doel "${CMAKE_MATCH_4}")
    if(standaard STREQUAL "@leeg@")
      set(standaard "[]")
    elseif(standaard STREQUAL "@object@")
      set(standaard "{}")
    endif()
    string(TOLOWER ${type} type_naam)
    string(JSON gevonden ERROR_VARIABLE ontbreekt TYPE "${tekst}" ${sleutel})
    if(ontbreekt AND sleutel STREQUAL "naam")
      _krijt_fout(${json} ${sleutel} "is missing: a ${type_naam}, ${doel}")
    elseif(ontbreekt AND standaard STREQUAL "@naam@")
      string(JSON naam GET "${tekst}" naam)
      string(JSON tekst SET "${tekst}" ${sleutel} "\"${naam}\"")
    elseif(ontbreekt AND NOT standaard STREQUAL "")
      string(JSON tekst SET "${tekst}" ${sleutel} "${standaard}")
    elseif(NOT ontbreekt AND NOT gevonden STREQUAL type)
      _krijt_fout(${json} ${sleutel} "is a ${gevonden}, not a ${type_naam}: ${doel}")
    endif()
  endforeach()
  foreach(sleutel kolommen rijen)
    string(JSON getal GET "${tekst}" ${sleutel})
    if(NOT getal MATCHES "^[1-9][0-9]*$")
      _krijt_fout(${json} ${sleutel} "is ${getal}, not a whole number of cells above 0")
    endif()
  endforeach()
  # Each button three strings.
  string(JSON aantal LENGTH "${tekst}" knoppen)
  if(aantal GREATER 0)
    math(EXPR laatste "${aantal} - 1")
    foreach(i RANGE ${laatste})
      string(JSON knop GET "${tekst}" knoppen ${i})
      string(JSON soort TYPE "${tekst}" knoppen ${i})
      set(goed FALSE)
      if(soort STREQUAL "ARRAY")
        string(JSON delen LENGTH "${knop}")
        if(delen EQUAL 3)
          set(goed TRUE)
          foreach(j 0 1 2)
            string(JSON soort TYPE "${knop}" ${j})
            if(NOT soort STREQUAL "STRING")
              set(goed FALSE)
            endif()
          endforeach()
        endif()
      endif()
      if(NOT goed)
        _krijt_fout(${json} knoppen "has ${knop} as button ${i}: expected three strings, a KeyboardEvent code, a label and a name for a screen reader")
      endif()
    endforeach()
  endif()
  # The page's texts: only known ones, strings, the rest by default.
  set(teksten_bekend)
  foreach(regel ${KRIJT_TEKSTEN})
    string(REGEX MATCH "^([^|]*)[|](.*)$" regel "${regel}")
    set(naam ${CMAKE_MATCH_1})
    set(standaard "${CMAKE_MATCH_2}")
    list(APPEND teksten_bekend ${naam})
    string(JSON soort ERROR_VARIABLE ontbreekt TYPE "${tekst}" teksten ${naam})
    if(ontbreekt)
      string(JSON tekst SET "${tekst}" teksten ${naam} "\"${standaard}\"")
    elseif(NOT soort STREQUAL "STRING")
      _krijt_fout(${json} "teksten.${naam}" "is a ${soort}, not a string")
    endif()
  endforeach()
  string(JSON aantal LENGTH "${tekst}" teksten)
  math(EXPR laatste "${aantal} - 1")
  foreach(i RANGE ${laatste})
    string(JSON naam MEMBER "${tekst}" teksten ${i})
    if(NOT naam IN_LIST teksten_bekend)
      list(JOIN teksten_bekend ", " lijst)
      _krijt_fout(${json} "teksten.${naam}" "is not one of the page's texts; they are: ${lijst}")
    endif()
  endforeach()
  # The icon as a path from here.
  string(JSON pictogram ERROR_VARIABLE geen GET "${tekst}" pictogram)
  if(NOT geen)
    get_filename_component(map ${json} DIRECTORY)
    get_filename_component(pictogram ${pictogram} ABSOLUTE BASE_DIR ${map})
    if(NOT EXISTS ${pictogram})
      _krijt_fout(${json} pictogram "names ${pictogram}, which does not exist: expected an SVG drawing")
    endif()
    string(JSON tekst SET "${tekst}" pictogram "\"${pictogram}\"")
  endif()
  file(WRITE ${uit}.nieuw "${tekst}\n")
  configure_file(${uit}.nieuw ${uit} COPYONLY)  # touched only when it changes
endfunction()

function(krijt_programma doel)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ZONDER_REGELINVOER" "BESCHRIJVING;MAP;COPYRIGHT" "")
  if(NOT arg_BESCHRIJVING)
    message(FATAL_ERROR "krijt_programma(${doel}): BESCHRIJVING (the description file) is missing")
  endif()
  krijt_console_van_toolchain(console)
  if(NOT TARGET Krijt::${console})
    message(FATAL_ERROR "krijt_programma(${doel}): this Krijt has no ${console} console (Krijt::${console}); "
                        "build and install Krijt with this program's toolchain")
  endif()
  target_link_libraries(${doel} PRIVATE Krijt::${console})

  get_filename_component(bron_json ${arg_BESCHRIJVING} ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bron_json})
  set(json ${CMAKE_CURRENT_BINARY_DIR}/${doel}_beschrijving.json)
  krijt_beschrijving(${bron_json} ${json})
  file(READ ${json} beschrijving)
  string(JSON naam GET "${beschrijving}" naam)
  string(JSON pictogram ERROR_VARIABLE geen_pictogram GET "${beschrijving}" pictogram)
  if(geen_pictogram)
    set(pictogram "")
  endif()

  # The window's title and the window the program needs, as the toolkit
  # looks for them: definitions of the program's own, which keep the
  # library's empty ones out. A window is needed only where the file names
  # its columns or rows itself; the defaults size only the page.
  string(REPLACE "\\" "\\\\" c_naam "${naam}")
  string(REPLACE "\"" "\\\"" c_naam "${c_naam}")
  set(nodig "0, 0")
  file(READ ${bron_json} eigen)  # as the program wrote it, without the defaults
  string(JSON kolommen ERROR_VARIABLE geen_kolommen GET "${eigen}" kolommen)
  string(JSON rijen ERROR_VARIABLE geen_rijen GET "${eigen}" rijen)
  if(NOT geen_kolommen OR NOT geen_rijen)
    if(geen_kolommen)
      set(kolommen 0)
    endif()
    if(geen_rijen)
      set(rijen 0)
    endif()
    set(nodig "${kolommen}, ${rijen}")
  endif()
  set(bron ${CMAKE_CURRENT_BINARY_DIR}/${doel}_beschrijving.cpp)
  file(WRITE ${bron}.nieuw "namespace krijt {\nextern const char venstertitel[] = \"${c_naam}\";\nextern const int venster_nodig[2] = {${nodig}};\n}\n")
  configure_file(${bron}.nieuw ${bron} COPYONLY)  # touched only when it changes
  target_sources(${doel} PRIVATE ${bron})

  if(WIN32)
    krijt_windows_bronnen(${doel} "${json}" "${pictogram}" "${arg_COPYRIGHT}")
  elseif(EMSCRIPTEN)
    if(NOT arg_MAP)
      set(arg_MAP ${CMAKE_CURRENT_BINARY_DIR}/pagina)
    endif()
    if(NOT pictogram)
      set(pictogram ${KRIJT_SVG})
    endif()
    if(arg_ZONDER_REGELINVOER)
      set(regelinvoer OFF)
    else()
      set(regelinvoer ON)
    endif()
    krijt_pagina(${doel} ${arg_MAP} ${json} ${pictogram} ${regelinvoer})
  endif()
endfunction()
