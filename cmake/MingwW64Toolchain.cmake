# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads variant, which
# std::thread and Qt need). VALEDIX_WINDOWS_PREFIX names the folder with the Windows builds of Qt,
# libjpeg-turbo and gumbo that scripts/windows.sh makes; programs and headers for the build machine
# still come from the machine itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix CACHE FILEPATH "")

# Try-compiles see the prefix too (Qt's configure checks run through them).
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VALEDIX_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
if(VALEDIX_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${VALEDIX_WINDOWS_PREFIX} ${VALEDIX_WINDOWS_PREFIX}/qt)
  list(APPEND CMAKE_PREFIX_PATH ${VALEDIX_WINDOWS_PREFIX} ${VALEDIX_WINDOWS_PREFIX}/qt)
endif()
# pkg-config must never hand the build a library of the build machine.
set(ENV{PKG_CONFIG_LIBDIR} "${VALEDIX_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
