# The packages of the other builds of the game, gathered into one folder
# beside the Debian package: the arm64 .deb and the tarballs for any Linux
# (x86_64 and aarch64), the Windows zip (mingw-w64) and the web page as a
# zip (emscripten), each where its tools are installed. Every build is a
# configure preset, built in build-package/<preset>.
#   cmake -DBRON=<source> -DUIT=<folder> -DVERSIE=<version> -P cmake/pakketten.cmake

include(${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/bronnentijd.cmake)

# Every build below stamps its package with the same time.
zet_bronnentijd(${BRON})

function(voer_uit)
  execute_process(COMMAND ${ARGV} WORKING_DIRECTORY ${BRON} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Configures and builds a preset (its build preset carries its
# environment); CPack then makes its package, which its
# post-build script copies into the gathering folder (cmake/verzamel.cmake).
function(pakket preset)
  voer_uit(${CMAKE_COMMAND} --preset ${preset})
  voer_uit(${CMAKE_COMMAND} --build --preset ${preset})
  voer_uit(${CMAKE_CPACK_COMMAND} --config ${BRON}/build-package/${preset}/CPackConfig.cmake)
endfunction()

file(MAKE_DIRECTORY ${UIT})

pakket(package-portable)

find_program(AARCH64 aarch64-linux-gnu-g++)
if(AARCH64)
  pakket(package-arm64)
  pakket(package-portable-arm64)
else()
  message(WARNING "aarch64-linux-gnu-g++ not found (Debian package g++-aarch64-linux-gnu): no arm64 packages")
endif()

find_program(MINGW x86_64-w64-mingw32-g++-posix)
if(MINGW)
  pakket(package-windows)
else()
  message(WARNING "x86_64-w64-mingw32-g++-posix not found (Debian package g++-mingw-w64-x86-64-posix): no Windows zip")
endif()

find_program(EMCC emcc)
if(EMCC)
  voer_uit(${CMAKE_COMMAND} --preset package-web)
  voer_uit(${CMAKE_COMMAND} --build --preset package-web)
  set(naam ventje-${VERSIE}-web)
  file(REMOVE_RECURSE ${UIT}/${naam})
  file(COPY ${BRON}/build-package/package-web/pagina/ DESTINATION ${UIT}/${naam})
  # Beside the page, how to serve it so that it installs.
  file(READ ${BRON}/pakket/LEESMIJ-toetsen.txt VENTJE_TOETSEN)
  configure_file(${BRON}/pakket/LEESMIJ-web.txt ${UIT}/${naam}/LEESMIJ.txt @ONLY)
  find_program(PYTHON3 python3 REQUIRED)
  voer_uit(${PYTHON3} ${BRON}/cmake/vast_archief.py ${UIT}/${naam}.zip ${UIT}/${naam})
  file(REMOVE_RECURSE ${UIT}/${naam})
else()
  message(WARNING "emcc not found (Debian package emscripten): no web page")
endif()

schrijf_sha256sums(${UIT})
