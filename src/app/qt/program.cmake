# SPDX-License-Identifier: MIT
# The Qt program, included by src/CMakeLists.txt (so its paths are src/'s):
# main.cpp and TForm1 on the Qt backend, with its icon (the hicolor PNGs and
# the window's pixels, icon.cmake here); and what cmake --install puts beside
# it: the desktop entry, the AppStream metainfo and the manual page.
add_executable(dentaku app/main.cpp app/icon.h)
target_link_libraries(dentaku PRIVATE dentaku_app_qt)
include(${CMAKE_CURRENT_LIST_DIR}/icon.cmake)
dentaku_icon_theme(dentaku)

include(GNUInstallDirs)
install(TARGETS dentaku RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/io.github.dentaku.Dentaku.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The AppStream metainfo, its release entries written from NEWS.
set(template ${CMAKE_CURRENT_LIST_DIR}/io.github.dentaku.Dentaku.metainfo.xml.in)
set(metainfo ${PROJECT_BINARY_DIR}/io.github.dentaku.Dentaku.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
execute_process(COMMAND ${DENTAKU_PYTHON} ${DENTAKU_NEWS_TOOL} metainfo ${DENTAKU_NEWS}
                        ${PROJECT_VERSION} ${template} ${metainfo}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not write ${metainfo} from NEWS")
endif()
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/docs/dentaku.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
