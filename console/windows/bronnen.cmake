# What Windows shows of a program: its icon, in the .exe at the sizes
# Explorer, the taskbar and Alt+Tab use, and its version information
# (bronnen.rc), compiled by mingw-w64's resource compiler into the .exe.
# krijt_windows_bronnen(TARGET JSON SVG COPYRIGHT) adds them to the
# program: the icon where SVG names a drawing, the version information where
# the project has a version, with the name and description of the
# program's description file JSON and the line COPYRIGHT; neither: nothing.

enable_language(RC)
find_program(ICOTOOL icotool)
# The template beside this file, in the source tree and installed.
set(KRIJT_RC ${CMAKE_CURRENT_LIST_DIR}/bronnen.rc)

function(krijt_windows_bronnen doel json svg copyright)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${doel}-windows)
  set(KRIJT_ICOON "")
  if(svg)
    krijt_pictogrammen(pngs ${map} ${svg} 16 24 32 48 64 256)
  endif()
  if(svg AND pngs AND NOT ICOTOOL)
    message(WARNING "icotool not found (Debian package icoutils): ${doel}.exe is built without its icon")
  elseif(svg AND pngs)
    # The largest as PNG inside the .ico, as Windows reads it: a bitmap of
    # 256 x 256 would be four times its size.
    list(POP_BACK pngs grootste)
    add_custom_command(OUTPUT ${map}/${doel}.ico
                       COMMAND ${ICOTOOL} -c -o ${map}/${doel}.ico ${pngs} --raw=${grootste}
                       DEPENDS ${pngs} ${grootste})
    add_custom_target(${doel}_pictogram DEPENDS ${map}/${doel}.ico)
    add_dependencies(${doel} ${doel}_pictogram)
    set(KRIJT_ICOON "1 ICON \"${map}/${doel}.ico\"")
    set_source_files_properties(${map}/${doel}.rc PROPERTIES OBJECT_DEPENDS ${map}/${doel}.ico)
  endif()
  # Texts as a resource script quotes them: a quote doubled.
  file(READ ${json} beschrijving)
  string(JSON NAAM GET "${beschrijving}" naam)
  string(JSON BESCHRIJVING GET "${beschrijving}" beschrijving)
  foreach(tekst NAAM BESCHRIJVING)
    string(REPLACE "\"" "\"\"" ${tekst} "${${tekst}}")
  endforeach()
  string(REPLACE "\"" "\"\"" COPYRIGHT "${copyright}")
  set(VERSIE_INFORMATIE 0)
  if(PROJECT_VERSION)
    set(VERSIE_INFORMATIE 1)
    foreach(deel MAJOR MINOR PATCH)
      if(PROJECT_VERSION_${deel} STREQUAL "")
        set(PROJECT_VERSION_${deel} 0)
      endif()
    endforeach()
  endif()
  get_target_property(BESTAND ${doel} OUTPUT_NAME)
  if(NOT BESTAND)
    set(BESTAND ${doel})
  endif()
  if(KRIJT_ICOON OR VERSIE_INFORMATIE)
    configure_file(${KRIJT_RC} ${map}/${doel}.rc @ONLY)
    target_sources(${doel} PRIVATE ${map}/${doel}.rc)
  endif()
endfunction()
