# The toolkit installed for programs of their own, in the component
# ontwikkeling, which a plain install leaves out:
#   cmake --install BUILD --component ontwikkeling --prefix PREFIX
# puts below PREFIX
# - include/ventje/: console.h and punt.h (#include <ventje/console.h>);
# - lib/: this build's console as a static library, the whole toolkit
#   inside (libventje-terminal.a, libventje-windows.a or libventje-web.a);
# - lib/cmake/Ventje/: the CMake package (find_package(Ventje CONFIG)),
#   with the imported targets Ventje::toolkit and Ventje::<console>, and
#   the function ventje_programma (cmake/programma.cmake);
# - lib/pkgconfig/ventje.pc: the compiler's and linker's flags for that
#   console;
# - share/ventje/: what ventje_programma needs, in the folders it has in
#   this tree: the function itself, the page's parts, the Windows
#   resources' template and the toolkit's icon.
# Each prefix holds one build's console: a toolkit for Windows or for the
# page goes to a prefix of its own.

include(CMakePackageConfigHelpers)
set(VENTJE_DELEN_MAP ${CMAKE_INSTALL_DATADIR}/ventje)
set(VENTJE_CMAKE_MAP ${CMAKE_INSTALL_LIBDIR}/cmake/Ventje)
set(installeer COMPONENT ontwikkeling EXCLUDE_FROM_ALL)

install(FILES console/console.h console/punt.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ventje ${installeer})
list(TRANSFORM VENTJE_CONSOLES APPEND console OUTPUT_VARIABLE consoledoelen)
install(TARGETS toolkit ${consoledoelen} EXPORT Ventje ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} ${installeer})
# A stripped install keeps the symbols a program links against and drops
# the rest, as Debian's dh_strip does for a static library.
if(CMAKE_STRIP AND NOT EMSCRIPTEN)
  foreach(doel ${consoledoelen})
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment --remove-section=.note
                                --enable-deterministic-archives
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${doel}>\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()" ${installeer})
  endforeach()
endif()

install(FILES cmake/programma.cmake DESTINATION ${VENTJE_DELEN_MAP}/cmake ${installeer})
install(FILES pakket/pictogram.cmake pakket/windows.cmake pakket/ventje.rc pakket/ventje.svg
        DESTINATION ${VENTJE_DELEN_MAP}/pakket ${installeer})
install(DIRECTORY console/web/ DESTINATION ${VENTJE_DELEN_MAP}/console/web ${installeer}
        PATTERN "*.cpp" EXCLUDE PATTERN "*.h" EXCLUDE PATTERN "__pycache__" EXCLUDE)

# The terminal console needs iconv, which a program's build finds as this
# one did.
if(TARGET terminalconsole)
  set(VENTJE_MET_ICONV 1)
else()
  set(VENTJE_MET_ICONV 0)
endif()
install(EXPORT Ventje NAMESPACE Ventje:: FILE VentjeTargets.cmake DESTINATION ${VENTJE_CMAKE_MAP} ${installeer})
configure_package_config_file(cmake/VentjeConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/VentjeConfig.cmake
                              INSTALL_DESTINATION ${VENTJE_CMAKE_MAP} PATH_VARS VENTJE_DELEN_MAP)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VentjeConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VentjeConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/VentjeConfigVersion.cmake
        DESTINATION ${VENTJE_CMAKE_MAP} ${installeer})

# pkg-config: the prefix found from where the file lies, so that it holds
# wherever the prefix is put.
file(RELATIVE_PATH PC_NAAR_PREFIX /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
string(REGEX REPLACE "/$" "" PC_NAAR_PREFIX "${PC_NAAR_PREFIX}")
set(PC_LIBS "-lventje-${VENTJE_CONSOLES}")
if(TARGET terminalconsole AND NOT Iconv_IS_BUILT_IN)
  string(APPEND PC_LIBS " -liconv")
endif()
if(TARGET webconsole)
  get_target_property(opties webconsole INTERFACE_LINK_OPTIONS)
  list(FILTER opties EXCLUDE REGEX "js-library")
  list(JOIN opties " " opties)
  string(APPEND PC_LIBS " ${opties} --js-library=\${datadir}/ventje/console/web/klok.js")
endif()
configure_file(cmake/ventje.pc.in ${CMAKE_CURRENT_BINARY_DIR}/ventje.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ventje.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig ${installeer})
