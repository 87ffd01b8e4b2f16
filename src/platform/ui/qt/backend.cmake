# SPDX-License-Identifier: MIT
# The Qt backend's library: its sources (in this folder), its window built
# from the generated description, and Qt.
find_package(Qt6 REQUIRED COMPONENTS Widgets DBus)
set(DENTAKU_UI_SOURCES_qt
  boxes.cpp qt_box.h
  fonts.cpp fonts.h
  tapplication.cpp toolkit_process.h
  tbutton.cpp tbutton.h
  tedit.cpp tedit.h
  tform.cpp tform.h
  pieces.h objects.h)
set(DENTAKU_UI_AUTOMOC_qt ON)
set(DENTAKU_UI_LIBRARIES_qt PUBLIC Qt6::Widgets PRIVATE Qt6::DBus)
# What its tests that make windows run with (tests/qt, app-tests-qt): Qt's
# offscreen platform, which needs no display server.
set(DENTAKU_UI_TEST_ENVIRONMENT_qt QT_QPA_PLATFORM=offscreen)
