# SPDX-License-Identifier: MIT
# The icon: drawn once as data/dentaku.svg and rendered at build time with
# rsvg-convert (librsvg2-bin) into square PNGs, one per size, in
# <build>/icons/<size>x<size>/dentaku.png. Everything the systems take is made
# from those PNGs:
#   Linux    dentaku_icon_theme(TARGET): the hicolor theme's PNGs (installed)
#            and the window's own icon, as pixels compiled into TARGET;
#   Windows  dentaku_icon_ico(VAR): one .ico for the programs' resources and
#            the setup program.
include_guard()
find_program(DENTAKU_RSVG_CONVERT rsvg-convert)
if(NOT DENTAKU_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) renders the icon; "
                      "scripts/setup-deps.sh installs it")
endif()

set(DENTAKU_ICON_SVG ${PROJECT_SOURCE_DIR}/data/dentaku.svg)
set(DENTAKU_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

# The sizes each system takes. The hicolor theme's: what desktops ask for.
set(DENTAKU_ICON_THEME_SIZES 16 22 24 32 48 64 128 256)
# The Linux window's: what title bars, task bars and switchers ask for.
set(DENTAKU_ICON_WINDOW_SIZES 16 24 32 48 64)
# The Windows .ico's: what Explorer, the task bar and the title bar take.
set(DENTAKU_ICON_ICO_SIZES 16 24 32 48 256)

# dentaku_icon_pngs(VAR SIZE...): the icon rendered at each SIZE; the PNGs'
# paths in VAR. A size is rendered once per build, however many ask for it.
function(dentaku_icon_pngs out)
  get_property(rendered GLOBAL PROPERTY DENTAKU_ICON_RENDERED)
  set(pngs)
  foreach(size IN LISTS ARGN)
    set(dir ${DENTAKU_ICON_DIR}/${size}x${size})
    set(png ${dir}/dentaku.png)
    if(NOT size IN_LIST rendered)
      add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${DENTAKU_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
                ${DENTAKU_ICON_SVG}
        DEPENDS ${DENTAKU_ICON_SVG}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
      list(APPEND rendered ${size})
    endif()
    list(APPEND pngs ${png})
  endforeach()
  set_property(GLOBAL PROPERTY DENTAKU_ICON_RENDERED ${rendered})
  set(${out} ${pngs} PARENT_SCOPE)
endfunction()

# dentaku_icon_theme(TARGET): the hicolor PNGs, made with every build
# (dentaku-icons) and installed beside the SVG; and TARGET's window icon as
# pixels, so that the program shows it without decoding an image at start-up.
# The pixels are made by a program of our own (data/icon-pixels.cpp, built for
# the target), which a cross build runs through CMAKE_CROSSCOMPILING_EMULATOR.
function(dentaku_icon_theme target)
  dentaku_icon_pngs(theme_pngs ${DENTAKU_ICON_THEME_SIZES})
  add_custom_target(dentaku-icons ALL DEPENDS ${theme_pngs})

  dentaku_icon_pngs(window_pngs ${DENTAKU_ICON_WINDOW_SIZES})
  set(pixels ${CMAKE_CURRENT_BINARY_DIR}/dentaku_icon.cpp)
  add_executable(dentaku-icon-pixels ${PROJECT_SOURCE_DIR}/data/icon-pixels.cpp)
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

# dentaku_icon_ico(VAR): <build>/dentaku.ico, the Windows sizes packed into one
# .ico with ImageMagick (target dentaku-ico); its path in VAR.
function(dentaku_icon_ico out)
  find_program(DENTAKU_IMAGEMAGICK NAMES convert-im6.q16 convert-im6 convert REQUIRED)
  dentaku_icon_pngs(pngs ${DENTAKU_ICON_ICO_SIZES})
  set(ico ${CMAKE_BINARY_DIR}/dentaku.ico)
  add_custom_command(
    OUTPUT ${ico}
    COMMAND ${DENTAKU_IMAGEMAGICK} ${pngs} ${ico}
    DEPENDS ${pngs}
    COMMENT "Making the Windows icon"
    VERBATIM)
  add_custom_target(dentaku-ico DEPENDS ${ico})
  set(${out} ${ico} PARENT_SCOPE)
endfunction()
