# What lets a browser keep the page as an app, beside the page in MAP: the
# program's icon (the drawing SVG, and PNGs at the sizes browsers ask for,
# made by krijt_pictogrammen), the web app manifest, the script that links
# it and registers the worker once the program shows (thuis.js), and the
# worker (werker.js), which keeps the page's files under a name made from
# their contents (werker.py).

function(krijt_thuis doel map beschrijving svg)
  krijt_pictogrammen(pngs ${map}/pictogram ${svg} 192 512)
  configure_file(${svg} ${map}/pictogram.svg COPYONLY)
  # The manifest names the program as its JSON file does.
  file(READ ${beschrijving} json)
  string(JSON NAAM GET "${json}" naam)
  string(JSON BESCHRIJVING GET "${json}" beschrijving)
  configure_file(${KRIJT_WEB}/app.webmanifest ${map}/app.webmanifest @ONLY)
  configure_file(${KRIJT_WEB}/thuis.js ${map}/thuis.js COPYONLY)
  # Each build: the worker's name follows whatever in MAP changed.
  add_custom_target(${doel}_werker ALL
    COMMAND ${KRIJT_PYTHON3} ${KRIJT_WEB}/werker.py ${KRIJT_WEB}/werker.js ${map}
    DEPENDS ${pngs}
    VERBATIM)
  add_dependencies(${doel}_werker ${doel} ${doel}-pagina)
endfunction()
