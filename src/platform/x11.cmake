# rarevo_x11: the Ruby Console over X11 (find the window by its title, activate it,
# type with XTest through libxdo), the global Escape poll (XInput 2 raw events) and the
# always-on-top state of a window. Qt-free: the interfaces it implements are plain C++
# (platform/x11/console_typer.h, forms/key_poll.h).
pkg_check_modules(RAREVO_XLIBS REQUIRED IMPORTED_TARGET GLOBAL x11 xtst xi)
find_library(RAREVO_XDO_LIBRARY xdo REQUIRED)
find_path(RAREVO_XDO_INCLUDE_DIR xdo.h REQUIRED)

add_library(rarevo_x11 STATIC
    ${CMAKE_CURRENT_LIST_DIR}/x11/x11_windows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11/x11_console_typer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11/x11_key_poll.cpp)
target_include_directories(rarevo_x11 PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_include_directories(rarevo_x11 PRIVATE ${RAREVO_XDO_INCLUDE_DIR})
target_link_libraries(rarevo_x11 PUBLIC PkgConfig::RAREVO_XLIBS PRIVATE ${RAREVO_XDO_LIBRARY})
set_target_properties(rarevo_x11 PROPERTIES AUTOMOC OFF)

# rarevo_x11_forms: the forms layer's services on an X11 display (the Escape poll fed by
# the Qt event loop, always-on-top through the window manager), installed by the
# program at start. The part of the X11 layer that needs Qt.
add_library(rarevo_x11_forms STATIC
    ${CMAKE_CURRENT_LIST_DIR}/x11/x11_services.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11/x11_window_service.cpp)
target_link_libraries(rarevo_x11_forms PUBLIC rarevo_x11 rarevo_forms Qt6::Gui)
set_target_properties(rarevo_x11_forms PROPERTIES AUTOMOC OFF)
