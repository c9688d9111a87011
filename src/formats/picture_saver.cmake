# rarevo_picture_saver: modGDIPlus, saving a picture by MIME type through the image
# writers of src/platform.
add_library(rarevo_picture_saver STATIC
    ${CMAKE_CURRENT_LIST_DIR}/picture_saver/mod_gdiplus.cpp
)
target_include_directories(rarevo_picture_saver PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(rarevo_picture_saver PUBLIC rarevo_image_writers Qt6::Gui PRIVATE rarevo_files)
set_target_properties(rarevo_picture_saver PROPERTIES AUTOMOC OFF)
