# Cross-compiles the toolkit for 64-bit Windows with mingw-w64 (posix thread model);
# test programs run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PVL_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${PVL_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PVL_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${PVL_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PVL_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
include(${CMAKE_CURRENT_LIST_DIR}/compilercache.cmake)
