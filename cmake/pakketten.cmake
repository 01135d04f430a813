# The packages that need another toolchain, built into one folder beside the
# Debian package: the Windows zip (mingw-w64) and the web page as a zip
# (emscripten), each where its tools are installed.
#   cmake -DBRON=<source> -DUIT=<folder> -DVERSIE=<version> -P cmake/pakketten.cmake

function(voer_uit)
  execute_process(COMMAND ${ARGV} WORKING_DIRECTORY ${BRON} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(MAKE_DIRECTORY ${UIT})

find_program(MINGW x86_64-w64-mingw32-g++-posix)
if(MINGW)
  voer_uit(${CMAKE_COMMAND} --preset windows)
  voer_uit(${CMAKE_COMMAND} --build --preset windows --target ventje)
  voer_uit(${CMAKE_CPACK_COMMAND} --config ${BRON}/build-windows/CPackConfig.cmake -B ${UIT})
else()
  message(WARNING "x86_64-w64-mingw32-g++-posix ontbreekt: geen zip voor Windows")
endif()

find_program(EMCC emcc)
if(EMCC)
  voer_uit(${CMAKE_COMMAND} --preset web)
  voer_uit(${CMAKE_COMMAND} --build --preset web --target versie4)
  set(naam ventje-${VERSIE}-web)
  file(REMOVE_RECURSE ${UIT}/${naam})
  file(COPY ${BRON}/build-web/pagina/ DESTINATION ${UIT}/${naam})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${naam}.zip --format=zip ${naam}
                  WORKING_DIRECTORY ${UIT} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${UIT}/${naam})
else()
  message(WARNING "emcc ontbreekt: geen webpagina")
endif()
file(REMOVE_RECURSE ${UIT}/_CPack_Packages)
