# Krijt installed for programs of their own, in the component ontwikkeling,
# which a plain install of a program built with it leaves out:
#   cmake --install BUILD --component ontwikkeling --prefix PREFIX
# It needs only the console's library built, and puts below PREFIX
# - include/krijt/: console.h and punt.h (#include <krijt/console.h>, or
#   "console.h": both folders are on the include path);
# - lib/: this build's console as a static library, the whole toolkit
#   inside (libkrijt-terminal.a, libkrijt-windows.a or libkrijt-web.a);
# - lib/cmake/Krijt/: the CMake package (find_package(Krijt CONFIG)), with
#   the imported targets Krijt::krijt (the console this prefix holds),
#   Krijt::<console> and Krijt::koppen (the header alone), and the function
#   krijt_programma (cmake/programma.cmake);
# - lib/pkgconfig/krijt.pc: the compiler's and linker's flags for that
#   console;
# - share/krijt/: what krijt_programma needs for that console, in the
#   folders it has in this tree.
# Each prefix holds one build's console: a toolkit for Windows or for the
# page goes to a prefix of its own. The documentation a package carries
# beside it is the component ontwikkeling_documentatie.

include(CMakePackageConfigHelpers)
set(KRIJT_DELEN_MAP ${CMAKE_INSTALL_DATADIR}/krijt)
set(KRIJT_CMAKE_MAP ${CMAKE_INSTALL_LIBDIR}/cmake/Krijt)
set(installeer COMPONENT ontwikkeling EXCLUDE_FROM_ALL)

install(FILES ${PROJECT_SOURCE_DIR}/console.h ${PROJECT_SOURCE_DIR}/punt.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/krijt ${installeer})
install(TARGETS koppen krijt ${KRIJT_CONSOLE}console EXPORT Krijt ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} ${installeer})
# A stripped install keeps the symbols a program links against and drops
# the rest, as Debian's dh_strip does for a static library.
if(CMAKE_STRIP AND NOT EMSCRIPTEN)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment --remove-section=.note
                              --enable-deterministic-archives
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${KRIJT_CONSOLE}console>\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()" ${installeer})
endif()

# What krijt_programma needs, for this console only.
install(FILES cmake/programma.cmake cmake/toolchain.cmake DESTINATION ${KRIJT_DELEN_MAP}/cmake ${installeer})
if(NOT KRIJT_CONSOLE STREQUAL "terminal")
  install(FILES gedeeld/pictogram.cmake gedeeld/pictogram.svg DESTINATION ${KRIJT_DELEN_MAP}/gedeeld ${installeer})
else()
  install(FILES gedeeld/pictogram.cmake DESTINATION ${KRIJT_DELEN_MAP}/gedeeld ${installeer})
endif()
if(KRIJT_CONSOLE STREQUAL "windows")
  install(FILES windows/bronnen.cmake windows/bronnen.rc DESTINATION ${KRIJT_DELEN_MAP}/windows ${installeer})
  # The toolchain file this prefix was built with, for a program's own
  # build against it (--toolchain PREFIX/share/krijt/cmake/mingw-w64.cmake).
  if(CMAKE_TOOLCHAIN_FILE)
    install(FILES ${CMAKE_TOOLCHAIN_FILE} DESTINATION ${KRIJT_DELEN_MAP}/cmake RENAME mingw-w64.cmake ${installeer})
  endif()
endif()
if(KRIJT_CONSOLE STREQUAL "web")
  install(DIRECTORY web/ DESTINATION ${KRIJT_DELEN_MAP}/web ${installeer}
          PATTERN "*.cpp" EXCLUDE PATTERN "*.h" EXCLUDE PATTERN "__pycache__" EXCLUDE)
  # Compiled into a program's page built without the line input.
  install(FILES web/zonder_regelinvoer.cpp DESTINATION ${KRIJT_DELEN_MAP}/web ${installeer})
endif()

# The toolchain this prefix was built with, which the package compares with
# a program's own before anything else.
if(CMAKE_SYSTEM_PROCESSOR)
  set(KRIJT_PROCESSOR ${CMAKE_SYSTEM_PROCESSOR})
else()
  set(KRIJT_PROCESSOR ${CMAKE_HOST_SYSTEM_PROCESSOR})
endif()
if(TARGET terminalconsole)
  set(KRIJT_MET_ICONV 1)
else()
  set(KRIJT_MET_ICONV 0)
endif()
install(EXPORT Krijt NAMESPACE Krijt:: FILE KrijtTargets.cmake DESTINATION ${KRIJT_CMAKE_MAP} ${installeer})
configure_package_config_file(cmake/KrijtConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/KrijtConfig.cmake
                              INSTALL_DESTINATION ${KRIJT_CMAKE_MAP} PATH_VARS KRIJT_DELEN_MAP)
# The processor is the package's to judge, in one sentence (KrijtConfig):
# the version file's own check would only say the version was not accepted.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/KrijtConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/KrijtConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/KrijtConfigVersion.cmake
        DESTINATION ${KRIJT_CMAKE_MAP} ${installeer})

# pkg-config: the prefix found from where the file lies, so that it holds
# wherever the prefix is put.
file(RELATIVE_PATH PC_NAAR_PREFIX /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
string(REGEX REPLACE "/$" "" PC_NAAR_PREFIX "${PC_NAAR_PREFIX}")
set(PC_LIBS "-lkrijt-${KRIJT_CONSOLE}")
if(TARGET terminalconsole AND NOT Iconv_IS_BUILT_IN)
  string(APPEND PC_LIBS " -liconv")
endif()
if(TARGET terminalconsole)
  string(APPEND PC_LIBS " -pthread")
endif()
if(TARGET webconsole)
  get_target_property(opties webconsole INTERFACE_LINK_OPTIONS)
  list(FILTER opties EXCLUDE REGEX "js-library")
  list(JOIN opties " " opties)
  string(APPEND PC_LIBS " ${opties} --js-library=\${datadir}/krijt/web/klok.js")
endif()
configure_file(cmake/krijt.pc.in ${CMAKE_CURRENT_BINARY_DIR}/krijt.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/krijt.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig ${installeer})
