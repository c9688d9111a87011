# Fast Save: FrmVodE::Command3_Click, SaveJPG, Command3_MouseMove and the rules they
# follow. Included from src/library/CMakeLists.txt.
target_sources(rarevo_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/fast_save.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fast_save_rules.cpp)
target_link_libraries(rarevo_app PRIVATE rarevo_library_core rarevo_jpeg_hdc rarevo_picture_saver
    rarevo_image_writers)
# Nothing outside fast_save.cpp refers to it, so the linker would leave it out of the
# program together with the start-up function that wires the button: name its symbol.
target_link_options(rarevo_app INTERFACE "LINKER:--undefined=rarevoFastSaveWiring")
