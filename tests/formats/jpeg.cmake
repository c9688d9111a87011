# Tests of the own JPEG encoder cJPEG; libjpeg-turbo is linked here only, as the
# independent decoder our files are checked with.
find_package(JPEG REQUIRED)
rarevo_test(jpeg_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/reference_encoder.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/libjpeg_decode.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/differential_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/params_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/huffman_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/sample_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/tool_runner.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/libjpeg_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/writer_test.cpp
    LIBS rarevo_jpeg JPEG::JPEG)

# SampleHDC over the forms layer's device context (needs a QApplication).
rarevo_test(jpeg_hdc_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/reference_encoder.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/sample_hdc_test.cpp
    LIBS rarevo_jpeg_hdc QT)

# The same encoder with its hot loops built for the baseline instruction set only, so
# that the bytes of both builds are checked on any machine.
get_target_property(jpeg_sources rarevo_jpeg SOURCES)
add_library(rarevo_jpeg_baseline STATIC ${jpeg_sources})
target_include_directories(rarevo_jpeg_baseline PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(rarevo_jpeg_baseline PRIVATE RAREVO_JPEG_BASELINE_ONLY)
target_compile_options(rarevo_jpeg_baseline PRIVATE -O3 -ffp-contract=off -fno-fast-math)
rarevo_test(jpeg_baseline_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/reference_encoder.cpp
        ${CMAKE_CURRENT_LIST_DIR}/jpeg/baseline_test.cpp
    LIBS rarevo_jpeg_baseline)
