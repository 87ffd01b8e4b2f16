# SPDX-License-Identifier: MIT
# The icon: drawn once as data/dentaku.svg and rendered at build time with
# rsvg-convert (librsvg2-bin) into square PNGs, one per size, in
# <build>/icons/<size>x<size>/dentaku.png (dentaku_icon_pngs). Everything the
# systems take is made from those PNGs: Windows' .ico here (dentaku_icon_ico),
# for the programs' resources and the setup program; the Qt program's hicolor
# theme and window pixels with it (src/app/qt/icon.cmake).
include_guard()
find_program(DENTAKU_RSVG_CONVERT rsvg-convert)
if(NOT DENTAKU_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) renders the icon; "
                      "scripts/setup-deps.sh installs it")
endif()

set(DENTAKU_ICON_SVG ${PROJECT_SOURCE_DIR}/data/dentaku.svg)
set(DENTAKU_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

# The sizes the Windows .ico holds: what Explorer, the task bar and the title
# bar take.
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
