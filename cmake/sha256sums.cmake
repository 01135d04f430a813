# Writes SHA256SUMS in a folder, over every other file in it, in the form
# `sha256sum -c SHA256SUMS` reads.
function(schrijf_sha256sums map)
  file(GLOB bestanden LIST_DIRECTORIES false RELATIVE ${map} ${map}/*)
  list(REMOVE_ITEM bestanden SHA256SUMS)
  list(SORT bestanden)
  set(regels "")
  foreach(bestand IN LISTS bestanden)
    file(SHA256 ${map}/${bestand} som)
    string(APPEND regels "${som}  ${bestand}\n")
  endforeach()
  file(WRITE ${map}/SHA256SUMS "${regels}")
endfunction()
