# Tests of the TIFF reader clsTiff and the DIB builder CBitmap. The fixtures are made at
# build time by tiff/make_fixtures.sh with libtiff's tools and ImageMagick; libtiff is
# linked here only, as the reference the reader is compared with.
find_package(TIFF REQUIRED)

set(tiff_fixtures ${CMAKE_CURRENT_BINARY_DIR}/tiff_fixtures)
add_custom_command(
    OUTPUT ${tiff_fixtures}/made
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${tiff_fixtures}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/tiff/make_fixtures.sh ${tiff_fixtures}
    COMMAND ${CMAKE_COMMAND} -E touch ${tiff_fixtures}/made
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tiff/make_fixtures.sh
    COMMENT "Making the TIFF fixtures")
add_custom_target(tiff_fixtures DEPENDS ${tiff_fixtures}/made)

add_library(rarevo_test_libtiff_reference STATIC ${CMAKE_CURRENT_LIST_DIR}/tiff/libtiff_reference.cpp)
target_include_directories(rarevo_test_libtiff_reference PUBLIC ${PROJECT_SOURCE_DIR}/tests
    ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(rarevo_test_libtiff_reference PUBLIC TIFF::TIFF rarevo_pixel_view)
target_compile_definitions(rarevo_test_libtiff_reference PUBLIC
    RAREVO_TIFF_FIXTURES="${tiff_fixtures}"
    RAREVO_TIFF_CRASHERS="${CMAKE_CURRENT_LIST_DIR}/tiff/crashers")

rarevo_test(tiff_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tiff/reader_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tiff/crasher_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tiff/corpus_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tiff/pack_bits_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tiff/cbitmap_test.cpp
    LIBS rarevo_tiff rarevo_test_libtiff_reference)
add_dependencies(tiff_tests tiff_fixtures)

# LoadTIFF, the drawing into a picture box and the picture loader's TIFF files (needs a
# QApplication).
rarevo_test(tiff_picture_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tiff/load_tiff_test.cpp
    LIBS rarevo_tiff_picture rarevo_forms_testing rarevo_test_libtiff_reference QT)
add_dependencies(tiff_picture_tests tiff_fixtures)
