# Run by CPack after it made its packages (CPACK_POST_BUILD_SCRIPTS): copies
# them out of CPack's work folder into the gathering folder and writes its
# SHA256SUMS anew.
include(${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)

file(MAKE_DIRECTORY ${CPACK_VENTJE_PAKKETTEN})
foreach(pakket IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(naam ${pakket} NAME)
  file(COPY_FILE ${pakket} ${CPACK_VENTJE_PAKKETTEN}/${naam} ONLY_IF_DIFFERENT)
endforeach()
schrijf_sha256sums(${CPACK_VENTJE_PAKKETTEN})
