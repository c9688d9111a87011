# rarevo_files: the one atomic file writer every saved file goes through (pictures, BMP,
# JPEG). No Qt: the JPEG encoder links it too.
add_library(rarevo_files STATIC
    ${CMAKE_CURRENT_LIST_DIR}/files/atomic_write.cpp)
target_include_directories(rarevo_files PUBLIC ${PROJECT_SOURCE_DIR}/src)
set_target_properties(rarevo_files PROPERTIES AUTOMOC OFF)
