# Tests of rarevo_image_writers: every format read back by its own library (TIFF by the
# program's own reader too) and the quantiser's error bounds.
find_package(PNG REQUIRED)
find_package(TIFF REQUIRED)
find_package(GIF REQUIRED)

add_library(rarevo_test_image_readers STATIC ${CMAKE_CURRENT_LIST_DIR}/image_writers/readers.cpp)
target_include_directories(rarevo_test_image_readers PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(rarevo_test_image_readers PUBLIC PNG::PNG TIFF::TIFF GIF::GIF Qt6::Gui)

rarevo_test(image_writers_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/image_writers/encoders_test.cpp
    LIBS rarevo_image_writers rarevo_test_image_readers rarevo_tiff TIFF::TIFF)
