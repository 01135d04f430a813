# Run by CPack after it made its packages (CPACK_POST_BUILD_SCRIPTS): marks
# the .debs that install beside their other architectures Multi-Arch: same
# (CPACK_VENTJE_MULTIARCH_SAME), copies the packages out of CPack's work
# folder into the gathering folder, packs tarballs and zips again in a
# fixed form (cmake/vast_archief.py), and writes its SHA256SUMS anew.
include(${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)

# CPack has no field for Multi-Arch: the package is unpacked, the field
# written after Architecture, and the package built again by dpkg-deb,
# which stamps it with SOURCE_DATE_EPOCH (set by cmake/bronnentijd.cmake)
# as CPack did, and owns its files by root.
function(multiarch_same deb)
  set(map ${CPACK_PACKAGE_DIRECTORY}/multiarch)
  file(REMOVE_RECURSE ${map})
  execute_process(COMMAND dpkg-deb -R ${deb} ${map} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${map}/DEBIAN/control control)
  string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: same\n" control "${control}")
  file(WRITE ${map}/DEBIAN/control "${control}")
  file(CHMOD ${map}/DEBIAN/control FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -b ${map} ${deb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${map})
endfunction()

file(MAKE_DIRECTORY ${CPACK_VENTJE_PAKKETTEN})
find_program(PYTHON3 python3 REQUIRED)
foreach(pakket IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(naam ${pakket} NAME)
  foreach(same IN LISTS CPACK_VENTJE_MULTIARCH_SAME)
    if(naam MATCHES "^${same}_.*\\.deb$")
      multiarch_same(${pakket})
    endif()
  endforeach()
  file(COPY_FILE ${pakket} ${CPACK_VENTJE_PAKKETTEN}/${naam} ONLY_IF_DIFFERENT)
  # A tarball's or zip's members in sorted order, with set modes and owner;
  # a .deb's members 0644 (the tarballs inside are right already).
  if(naam MATCHES "\\.(tar\\.gz|zip|deb)$")
    execute_process(COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/vast_archief.py ${CPACK_VENTJE_PAKKETTEN}/${naam}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
schrijf_sha256sums(${CPACK_VENTJE_PAKKETTEN})
