# Tests of rarevo_picture_saver (modGDIPlus); the files are read back by the readers of
# the image writers' tests.
rarevo_test(picture_saver_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_saver/mod_gdiplus_test.cpp
    LIBS rarevo_picture_saver rarevo_test_image_readers)
