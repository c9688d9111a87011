# Tests of the X11 layer: the Ruby Console typed for real into a stand-in window
# (whose lines a real Ruby runs), the global Escape poll and always-on-top. Label x11.
add_executable(rarevo_window_standin ${CMAKE_CURRENT_LIST_DIR}/x11/window_standin.cpp)
target_link_libraries(rarevo_window_standin PRIVATE PkgConfig::RAREVO_XLIBS)
set_target_properties(rarevo_window_standin PROPERTIES AUTOMOC OFF)
add_executable(rarevo_focus_thief ${CMAKE_CURRENT_LIST_DIR}/x11/focus_thief.cpp)
target_link_libraries(rarevo_focus_thief PRIVATE rarevo_x11)
set_target_properties(rarevo_focus_thief PROPERTIES AUTOMOC OFF)

rarevo_test(rarevo_x11_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/x11/x11_console_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/x11/failing_returns.cpp
            ${CMAKE_CURRENT_LIST_DIR}/x11/x11_key_poll_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/x11/x11_window_state_test.cpp
    LIBS rarevo_x11 rarevo_rubyscript
    X11 LEAKS)
add_dependencies(rarevo_x11_test rarevo_window_standin rarevo_focus_thief)
# The console test counts the libxdo handles the typer starts and frees, and makes
# Return keys fail.
target_include_directories(rarevo_x11_test PRIVATE ${RAREVO_XDO_INCLUDE_DIR})
target_link_options(rarevo_x11_test PRIVATE
    -Wl,--wrap=xdo_new_with_opened_display -Wl,--wrap=xdo_free
    -Wl,--wrap=xdo_send_keysequence_window)
target_compile_definitions(rarevo_x11_test PRIVATE
    RAREVO_STANDIN_RB="${PROJECT_SOURCE_DIR}/tests/sketchup/sketchup_standin.rb"
    RAREVO_WINDOW_STANDIN="$<TARGET_FILE:rarevo_window_standin>"
    RAREVO_FOCUS_THIEF="$<TARGET_FILE:rarevo_focus_thief>")

# The x11 tests must not vanish from a run that lost its X server: where the test
# script promises one (RAREVO_X11_TESTS=1) they fail without it; elsewhere they skip.
# (Qt runs offscreen here, so that only the tests' own check decides.)
set(x11_test_probe QT_QPA_PLATFORM=offscreen $<TARGET_FILE:rarevo_x11_test>
    --gtest_filter=X11KeyPollTest.*)
add_test(NAME rarevo_x11_test_fails_without_its_server
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY RAREVO_X11_TESTS=1 ${x11_test_probe})
set_tests_properties(rarevo_x11_test_fails_without_its_server PROPERTIES
    PASS_REGULAR_EXPRESSION "\\[  FAILED  \\] X11KeyPollTest")
add_test(NAME rarevo_x11_test_skips_outside_a_test_run
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=RAREVO_X11_TESTS ${x11_test_probe})
set_tests_properties(rarevo_x11_test_skips_outside_a_test_run PROPERTIES
    PASS_REGULAR_EXPRESSION "\\[  SKIPPED \\] X11KeyPollTest")

# The X11 services as the program installs them (Qt on xcb). Label x11.
rarevo_test(rarevo_x11_forms_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/x11/x11_services_test.cpp
    LIBS rarevo_x11_forms
    X11)
