# rarevo_tiff: the TIFF reader clsTiff and the DIB builder CBitmap. No Qt: file bytes in,
# opaque 32-bit pixels out.
add_library(rarevo_tiff STATIC
    ${CMAKE_CURRENT_LIST_DIR}/tiff/tiff_error.h
    ${CMAKE_CURRENT_LIST_DIR}/tiff/tiff_error.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tiff/file_bytes.h
    ${CMAKE_CURRENT_LIST_DIR}/tiff/pack_bits.h
    ${CMAKE_CURRENT_LIST_DIR}/tiff/pack_bits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tiff/cbitmap.h
    ${CMAKE_CURRENT_LIST_DIR}/tiff/cbitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tiff/reader.h
    ${CMAKE_CURRENT_LIST_DIR}/tiff/reader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tiff/cls_tiff.h
    ${CMAKE_CURRENT_LIST_DIR}/tiff/cls_tiff.cpp)
target_include_directories(rarevo_tiff PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(rarevo_tiff PUBLIC rarevo_pixel_view)
set_target_properties(rarevo_tiff PROPERTIES AUTOMOC OFF)
# The row loops are written for the vectoriser, as the encoder's are.
target_compile_options(rarevo_tiff PRIVATE -O3 -ffp-contract=off -fno-fast-math)

# LoadTIFF and the drawing of a bitmap into a picture box, over the forms layer, kept
# apart so that rarevo_tiff stays free of Qt (a fuzz build has no forms layer).
if(NOT TARGET rarevo_forms)
    return()
endif()
add_library(rarevo_tiff_picture STATIC
    ${CMAKE_CURRENT_LIST_DIR}/tiff/draw_bitmap.h
    ${CMAKE_CURRENT_LIST_DIR}/tiff/draw_bitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tiff/load_tiff.cpp)
target_link_libraries(rarevo_tiff_picture PUBLIC rarevo_tiff rarevo_forms)
