#!/usr/bin/env bash
# The one way the scripts configure a build folder, sourced by run.sh and test.sh:
#   configure_build <folder> <toolchain file> [cmake arguments...]
# Both scripts must configure alike: the compiler cache finds an object only when the compile
# ran from the same place relative to the sources, and Make and Ninja compile from different
# folders, so a Make build leaves nothing that a later Ninja build in another clone could take.
# Optimized as always, but without debug information: it doubles the compile time of every
# test program (a build folder of your own keeps it, see README.md).

configure_build() {
  local dir=$1 toolchain=$2
  shift 2
  # A folder configured otherwise (an earlier Make build) is made anew: CMake cannot change
  # the generator of a folder, and its objects would not match the cache's anyway.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    echo "$dir was configured with another generator: configuring it anew with Ninja"
    rm -rf "$dir"
  fi
  cmake -S . -B "$dir" -GNinja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" \
        "$@" >/dev/null
}
