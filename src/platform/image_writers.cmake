# rarevo_image_writers: PNG, TIFF, GIF, BMP and TGA encoders over a plain pixel view. No Qt.
# The encoders make bytes in memory; the files come from rarevo_files.
find_package(PNG REQUIRED)
find_package(TIFF REQUIRED)
find_package(GIF REQUIRED)

add_library(rarevo_image_writers STATIC
    ${CMAKE_CURRENT_LIST_DIR}/image_writers/bmp_tga_writer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_writers/gif_writer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_writers/png_writer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_writers/quantizer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_writers/tiff_writer.cpp
)
target_include_directories(rarevo_image_writers PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(rarevo_image_writers PUBLIC rarevo_pixel_view PRIVATE PNG::PNG TIFF::TIFF GIF::GIF)
set_target_properties(rarevo_image_writers PROPERTIES AUTOMOC OFF)
