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
