# The console a toolchain's programs run on: windows for mingw-w64, web
# for emscripten, the terminal for the rest. krijt_programma links it; the
# package compares it with the console a prefix holds.
function(krijt_console_van_toolchain uit)
  if(WIN32)
    set(${uit} windows PARENT_SCOPE)
  elseif(EMSCRIPTEN)
    set(${uit} web PARENT_SCOPE)
  else()
    set(${uit} terminal PARENT_SCOPE)
  endif()
endfunction()
