# SPDX-License-Identifier: MIT
# The Qt program's icon, from the PNGs cmake/icon.cmake renders: the sizes the
# hicolor theme takes (what desktops ask for), and those of the window's own
# icon (what title bars, task bars and switchers ask for).
include(${PROJECT_SOURCE_DIR}/cmake/icon.cmake)
set(DENTAKU_ICON_THEME_SIZES 16 22 24 32 48 64 128 256)
set(DENTAKU_ICON_WINDOW_SIZES 16 24 32 48 64)

# dentaku_icon_theme(TARGET): the hicolor PNGs, made with every build
# (dentaku-icons) and installed beside the SVG; and TARGET's window icon as
# pixels, so that the program shows it without decoding an image at start-up.
# The pixels are made by a program of our own (icon-pixels.cpp here, built for
# the target), which a cross build runs through CMAKE_CROSSCOMPILING_EMULATOR.
function(dentaku_icon_theme target)
  dentaku_icon_pngs(theme_pngs ${DENTAKU_ICON_THEME_SIZES})
  add_custom_target(dentaku-icons ALL DEPENDS ${theme_pngs})

  dentaku_icon_pngs(window_pngs ${DENTAKU_ICON_WINDOW_SIZES})
  set(pixels ${CMAKE_CURRENT_BINARY_DIR}/dentaku_icon.cpp)
  add_executable(dentaku-icon-pixels ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/icon-pixels.cpp)
  target_link_libraries(dentaku-icon-pixels PRIVATE Qt6::Gui)
  add_custom_command(
    OUTPUT ${pixels}
    COMMAND dentaku-icon-pixels ${pixels} ${window_pngs}
    DEPENDS dentaku-icon-pixels ${window_pngs}
    COMMENT "Turning the window icon into pixels"
    VERBATIM)
  target_sources(${target} PRIVATE ${pixels})

  include(GNUInstallDirs)
  install(FILES ${DENTAKU_ICON_SVG}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size IN LISTS DENTAKU_ICON_THEME_SIZES)
    install(FILES ${DENTAKU_ICON_DIR}/${size}x${size}/dentaku.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endfunction()
