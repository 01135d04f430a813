# What lets a browser keep the page as an app, beside the page in MAP: the
# program's icon (the drawing SVG, and PNGs at the sizes browsers ask for,
# made by ventje_pictogrammen), the web app manifest, the script that links
# it and registers the worker once the program shows (thuis.js), and the
# worker (werker.js), which keeps the page's files under a name made from
# their contents (werker.py).

function(ventje_thuis doel map spel svg)
  ventje_pictogrammen(pngs ${map}/pictogram ${svg} 192 512)
  configure_file(${svg} ${map}/ventje.svg COPYONLY)
  # The manifest names the program as its JSON file does.
  file(READ ${spel} json)
  string(JSON NAAM GET "${json}" naam)
  string(JSON BESCHRIJVING GET "${json}" beschrijving)
  configure_file(${VENTJE_WEB}/ventje.webmanifest ${map}/ventje.webmanifest @ONLY)
  configure_file(${VENTJE_WEB}/thuis.js ${map}/thuis.js COPYONLY)
  # Each build: the worker's name follows whatever in MAP changed.
  add_custom_target(${doel}_werker ALL
    COMMAND ${VENTJE_PYTHON3} ${VENTJE_WEB}/werker.py ${VENTJE_WEB}/werker.js ${map}
    DEPENDS ${pngs}
    VERBATIM)
  add_dependencies(${doel}_werker ${doel} ${doel}-pagina)
endfunction()
