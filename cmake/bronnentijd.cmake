# The time every package is stamped with, so that two builds of the same
# source make the same bytes: SOURCE_DATE_EPOCH (reproducible-builds.org)
# where the builder gives it; else the time of the last commit, where the
# source is a git checkout of its own; else a fixed time, the date of the
# first release in pakket/changelog (2026-12-15 12:00:00 UTC).
set(VENTJE_VASTE_BRONNENTIJD 1797336000)

# Sets the environment's SOURCE_DATE_EPOCH, which the steps started after
# this inherit (the compilers, the linkers, CPack, dpkg-deb), unless the
# builder has set it.
function(zet_bronnentijd bron)
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    return()
  endif()
  set(tijd ${VENTJE_VASTE_BRONNENTIJD})
  find_program(VENTJE_GIT git)
  if(VENTJE_GIT)
    # Only the source's own repository: an unpacked source tarball inside
    # someone else's checkout must not take that checkout's time. The
    # folder may belong to another user than the builder (a build as
    # root): reading its time is safe.
    execute_process(COMMAND ${VENTJE_GIT} -c safe.directory=* -C ${bron} rev-parse --show-toplevel
                    OUTPUT_VARIABLE wortel OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE fout ERROR_QUIET)
    file(REAL_PATH "${bron}" bron_echt)
    if(NOT fout AND NOT wortel STREQUAL "")
      file(REAL_PATH "${wortel}" wortel)
    endif()
    if(NOT fout AND wortel STREQUAL bron_echt)
      execute_process(COMMAND ${VENTJE_GIT} -c safe.directory=* -C ${bron} log -1 --format=%ct
                      OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE fout ERROR_QUIET)
      if(NOT fout AND commit MATCHES "^[0-9]+$")
        set(tijd ${commit})
      endif()
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${tijd})
endfunction()
