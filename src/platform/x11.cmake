# rarevo_x11: the Ruby Console over X11 (find the window by its title, activate it,
# type with XTest through libxdo) and the global Escape poll (XInput 2 raw events).
# Qt-free: the interfaces it implements are plain C++ (platform/x11/console_typer.h,
# forms/key_poll.h).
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
