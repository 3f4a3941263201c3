# pvltabs_styles(<target> <style numbers...>)
# Compiles the style operation table into <target> with rows for the given styles only;
# the other rows stay empty and their styles are marked unavailable. It takes the place of the
# tab library's default table of all the styles.
function(pvltabs_styles target)
  set(defines "")
  foreach(n IN LISTS ARGN)
    string(APPEND defines "#define PVLTABS_WITH_STYLE_${n} 1\n")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_styletable.cpp)
  file(CONFIGURE OUTPUT ${out}
       CONTENT "/* Generated: the styles built into ${target}. */\n${defines}#include \"tabs/styles/pvlstyletable.inc\"\n")
  target_sources(${target} PRIVATE ${out})
endfunction()

# All 25 styles, for the programs that carry every one.
set(PVLTABS_ALL_STYLES 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24)
