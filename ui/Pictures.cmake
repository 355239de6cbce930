# valedix_pictures: the program's pictures, built in from pictures.qrc (PictureBytes), the libjpeg
# layer that decodes them (JpegPicture), and the reader of the window's icon (IconPicture).
# Include it once, from the CMakeLists.txt that builds the window.
find_package(Qt6 REQUIRED COMPONENTS Gui)
find_package(JPEG REQUIRED)

# The compiled resource registers itself from a static initialiser. In a static library nothing
# refers to it, so the linker would leave it out; as an object library handed on to every program
# that links valedix_pictures, it is always linked in, and the pictures are there from the start.
add_library(valedix_pictures_resource OBJECT ${CMAKE_CURRENT_LIST_DIR}/pictures.qrc)
set_target_properties(valedix_pictures_resource PROPERTIES AUTORCC ON)
target_link_libraries(valedix_pictures_resource PRIVATE Qt6::Core)

add_library(valedix_pictures STATIC
  ${CMAKE_CURRENT_LIST_DIR}/IconPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconPicture.h
  ${CMAKE_CURRENT_LIST_DIR}/JpegPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JpegPicture.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureBytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureBytes.h)
target_link_libraries(valedix_pictures
  PUBLIC Qt6::Gui valedix_core
  PRIVATE JPEG::JPEG
  INTERFACE $<TARGET_OBJECTS:valedix_pictures_resource>)
