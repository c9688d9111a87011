# Tests of rarevo_files: the atomic writer's three ways with an existing file, its
# temporary files, the modes it gives, and its failures in words.
rarevo_test(files_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/files/atomic_write_test.cpp
    LIBS rarevo_files)
