# A Windows build made on Debian runs its tests under Wine: every test program starts through
# wine-run, which finds Qt's and libjpeg-turbo's DLLs in the build's Windows prefix.
find_program(WINE_EXECUTABLE wine REQUIRED)
set(VALEDIX_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
function(valedix_windows_path out path)
  string(REPLACE "/" "\\" path "Z:${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
valedix_windows_path(qtBin ${VALEDIX_WINDOWS_PREFIX}/qt/bin)
valedix_windows_path(prefixBin ${VALEDIX_WINDOWS_PREFIX}/bin)
valedix_windows_path(VALEDIX_WINE_PLUGIN_PATH ${VALEDIX_WINDOWS_PREFIX}/qt/plugins)
# mingw-w64's C++ runtime and its threads library.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE runtimeDll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(runtimeDir ${runtimeDll} DIRECTORY)
valedix_windows_path(runtimeDir ${runtimeDir})
valedix_windows_path(threadsDir /usr/x86_64-w64-mingw32/lib)
set(VALEDIX_WINE_DLL_PATH "${qtBin};${prefixBin};${runtimeDir};${threadsDir}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# Listing a test program's cases starts Wine, whose first start in a fresh prefix takes longer
# than GoogleTest's five seconds.
function(gtest_discover_tests target)
  _gtest_discover_tests(${target} ${ARGN} DISCOVERY_TIMEOUT 300)
endfunction()
