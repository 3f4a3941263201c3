# Compiles through ccache when it is installed (scripts/setup.sh installs it): a build in a new
# clone, in whatever folder, then takes every object that an earlier build of the same sources
# made. Paths under the source root reach the cache relative to the build folder, so the
# folder's own name keeps no entry from being found. -DPVL_CCACHE=OFF builds without it.
find_program(PVL_CCACHE ccache)
if(PVL_CCACHE)
  get_filename_component(_pvl_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  # pch_defines and time_macros: a precompiled header can be taken from the cache at all. The
  # inode cache keeps the hash of every header read (windows.h alone is hundreds) from one
  # compile to the next: it halves the time of a build that the cache answers.
  set(_pvl_launcher env "CCACHE_BASEDIR=${_pvl_root}" CCACHE_SLOPPINESS=pch_defines,time_macros
      CCACHE_INODECACHE=1 ${PVL_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_pvl_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_pvl_launcher})
endif()
