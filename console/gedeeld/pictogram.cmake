# A program's icon, rendered from its drawing at the sizes a host asks for.
# krijt_pictogrammen(VAR MAP SVG MAAT...) adds the rules that make
# MAP/MAATxMAAT/pictogram.png from the drawing SVG for each size and sets VAR
# to their paths; to nothing, saying so, where rsvg-convert
# (librsvg2-bin) is missing. KRIJT_SVG is the toolkit's own drawing, the
# icon of a page whose program names none.

set(KRIJT_SVG ${CMAKE_CURRENT_LIST_DIR}/pictogram.svg)
find_program(RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH)

function(krijt_pictogrammen uit map svg)
  set(pngs)
  if(NOT RSVG_CONVERT)
    list(JOIN ARGN ", " maten)
    message(STATUS "rsvg-convert not found (Debian package librsvg2-bin): the icon is installed as SVG only, "
                   "without its PNGs of ${maten} pixels; the program itself is the same")
  else()
    foreach(maat ${ARGN})
      set(png ${map}/${maat}x${maat}/pictogram.png)
      add_custom_command(OUTPUT ${png}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${map}/${maat}x${maat}
                         COMMAND ${RSVG_CONVERT} -w ${maat} -h ${maat} -o ${png} ${svg}
                         DEPENDS ${svg})
      list(APPEND pngs ${png})
    endforeach()
  endif()
  set(${uit} ${pngs} PARENT_SCOPE)
endfunction()
