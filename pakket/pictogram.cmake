# The game's icon, rendered from its drawing at the sizes a host asks for.
# ventje_pictogrammen(VAR MAP MAAT...) adds the rules that make
# MAP/MAATxMAAT/ventje.png for each size and sets VAR to their paths; to
# nothing, saying so, where rsvg-convert (librsvg2-bin) is missing.

set(VENTJE_SVG ${CMAKE_CURRENT_LIST_DIR}/ventje.svg)
find_program(RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH)

function(ventje_pictogrammen uit map)
  set(pngs)
  if(NOT RSVG_CONVERT)
    list(JOIN ARGN ", " maten)
    message(STATUS "rsvg-convert not found (Debian package librsvg2-bin): the icon is installed as SVG only, "
                   "without its PNGs of ${maten} pixels; the game itself is the same")
  else()
    foreach(maat ${ARGN})
      set(png ${map}/${maat}x${maat}/ventje.png)
      add_custom_command(OUTPUT ${png}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${map}/${maat}x${maat}
                         COMMAND ${RSVG_CONVERT} -w ${maat} -h ${maat} -o ${png} ${VENTJE_SVG}
                         DEPENDS ${VENTJE_SVG})
      list(APPEND pngs ${png})
    endforeach()
  endif()
  set(${uit} ${pngs} PARENT_SCOPE)
endfunction()
