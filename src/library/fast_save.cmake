# Fast Save: FrmVodE::Command3_Click, SaveJPG, Command3_MouseMove and the rules they
# follow. Included from src/library/CMakeLists.txt.
target_sources(rarevo_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/fast_save.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fast_save_rules.cpp)
target_link_libraries(rarevo_app PRIVATE rarevo_library_core rarevo_jpeg_hdc rarevo_picture_saver
    rarevo_image_writers rarevo_files)
