# What lets a browser keep the page as an app, beside the page in MAP: the
# game's icon (the drawing, and PNGs at the sizes browsers ask for), the web
# app manifest, the script that links it and registers the worker once the
# game shows (thuis.js), and the worker (werker.js), which keeps the page's
# files under a name made from their contents (werker.py).
include(${PROJECT_SOURCE_DIR}/pakket/pictogram.cmake)

function(ventje_thuis doel map spel)
  ventje_pictogrammen(pngs ${map}/pictogram 192 512)
  configure_file(${VENTJE_SVG} ${map}/ventje.svg COPYONLY)
  # The manifest names the program as its JSON file does.
  file(READ ${spel} json)
  string(JSON NAAM GET "${json}" naam)
  string(JSON BESCHRIJVING GET "${json}" beschrijving)
  configure_file(${PROJECT_SOURCE_DIR}/console/web/ventje.webmanifest ${map}/ventje.webmanifest @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/console/web/thuis.js ${map}/thuis.js COPYONLY)
  # Each build: the worker's name follows whatever in MAP changed.
  add_custom_target(${doel}_werker ALL
    COMMAND ${VENTJE_PYTHON3} ${PROJECT_SOURCE_DIR}/console/web/werker.py ${PROJECT_SOURCE_DIR}/console/web/werker.js ${map}
    DEPENDS ${pngs}
    VERBATIM)
  add_dependencies(${doel}_werker ${doel} ${doel}-pagina)
endfunction()
