# Run by CPack after it made its packages (CPACK_POST_BUILD_SCRIPTS): copies
# them out of CPack's work folder into the gathering folder, packs tarballs
# and zips again in a fixed form (cmake/vast_archief.py), and writes its
# SHA256SUMS anew.
include(${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)

file(MAKE_DIRECTORY ${CPACK_VENTJE_PAKKETTEN})
find_program(PYTHON3 python3 REQUIRED)
foreach(pakket IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(naam ${pakket} NAME)
  file(COPY_FILE ${pakket} ${CPACK_VENTJE_PAKKETTEN}/${naam} ONLY_IF_DIFFERENT)
  # A tarball's or zip's members in sorted order, with set modes and owner;
  # a .deb's members 0644 (the tarballs inside are right already).
  if(naam MATCHES "\\.(tar\\.gz|zip|deb)$")
    execute_process(COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/vast_archief.py ${CPACK_VENTJE_PAKKETTEN}/${naam}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
schrijf_sha256sums(${CPACK_VENTJE_PAKKETTEN})
