# emscripten's link runs its JavaScript tools on Node.js, and they need the
# module acorn. Debian keeps its Node.js modules in /usr/share/nodejs,
# where a Node.js of another origin does not look: each page's link is
# told (NODE_PATH), so that nobody has to export anything. Whether the
# module is found is asked once, here.
find_program(KRIJT_NODE NAMES node nodejs NO_CMAKE_FIND_ROOT_PATH)
set(KRIJT_NODE_PATH "$ENV{NODE_PATH}")
if(EXISTS /usr/share/nodejs/acorn)
  list(APPEND KRIJT_NODE_PATH /usr/share/nodejs)
endif()
string(REPLACE ";" ":" KRIJT_NODE_PATH "${KRIJT_NODE_PATH}")
if(KRIJT_NODE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${KRIJT_NODE_PATH} ${KRIJT_NODE} -e "require('acorn')"
                  WORKING_DIRECTORY / RESULT_VARIABLE acorn_ontbreekt OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT KRIJT_NODE OR acorn_ontbreekt)
  message(FATAL_ERROR "A page's link runs emscripten's tools on Node.js, which needs its module acorn: "
                      "install them (sudo apt-get install nodejs node-acorn), or name acorn's folder in NODE_PATH")
endif()

# The target's link run with that NODE_PATH.
function(krijt_node_bij_link doel)
  if(KRIJT_NODE_PATH)
    set_property(TARGET ${doel} PROPERTY CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${KRIJT_NODE_PATH})
  endif()
endfunction()
