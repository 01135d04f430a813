# What Windows shows of the program: the game's icon, in the .exe at the
# sizes Explorer, the taskbar and Alt+Tab use, and its version information
# (ventje.rc), compiled by mingw-w64's resource compiler into the .exe.
# ventje_windows_bronnen(TARGET) adds them to the program.

include(${CMAKE_CURRENT_LIST_DIR}/pictogram.cmake)
enable_language(RC)
find_program(ICOTOOL icotool)

function(ventje_windows_bronnen doel)
  # The numbers and the notice as the project and its licence give them.
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE VENTJE_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/windows)
  set(VENTJE_ICOON "")
  ventje_pictogrammen(pngs ${map} 16 24 32 48 64 256)
  if(pngs AND NOT ICOTOOL)
    message(WARNING "icotool not found (Debian package icoutils): ventje.exe is built without its icon")
  elseif(pngs)
    # The largest as PNG inside the .ico, as Windows reads it: a bitmap of
    # 256 x 256 would be four times its size.
    list(POP_BACK pngs grootste)
    add_custom_command(OUTPUT ${map}/ventje.ico
                       COMMAND ${ICOTOOL} -c -o ${map}/ventje.ico ${pngs} --raw=${grootste}
                       DEPENDS ${pngs} ${grootste})
    add_custom_target(${doel}_pictogram DEPENDS ${map}/ventje.ico)
    add_dependencies(${doel} ${doel}_pictogram)
    set(VENTJE_ICOON "1 ICON \"${map}/ventje.ico\"")
    set_source_files_properties(${map}/ventje.rc PROPERTIES OBJECT_DEPENDS ${map}/ventje.ico)
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/pakket/ventje.rc ${map}/ventje.rc @ONLY)
  target_sources(${doel} PRIVATE ${map}/ventje.rc)
endfunction()
