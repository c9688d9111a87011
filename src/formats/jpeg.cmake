# rarevo_jpeg: the own baseline JPEG encoder cJPEG. No Qt: it samples plain pixel views.
add_library(rarevo_jpeg STATIC
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/cjpeg.h
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/jpeg_error.h
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/tables.h
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/kernels.h
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/byte_buffer.h
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/bit_writer.h
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/params.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/sample.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/huffman.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/writer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/segments.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/save_file.cpp)
target_include_directories(rarevo_jpeg PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(rarevo_jpeg PUBLIC rarevo_pixel_view PRIVATE rarevo_files)
# The per-block loops are written for the vectoriser; -O3 lets it work on them at any
# build type. Integer code only, but keep the project's floating-point rules anyway.
target_compile_options(rarevo_jpeg PRIVATE -O3 -ffp-contract=off -fno-fast-math)

# SampleHDC over the forms layer's device context, kept apart so that rarevo_jpeg stays
# free of Qt.
add_library(rarevo_jpeg_hdc STATIC
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/sample_hdc.h
    ${CMAKE_CURRENT_LIST_DIR}/jpeg/sample_hdc.cpp)
target_link_libraries(rarevo_jpeg_hdc PUBLIC rarevo_jpeg rarevo_forms)
