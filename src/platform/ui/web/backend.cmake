# SPDX-License-Identifier: MIT
# The page's library: its sources (in this folder) and its window built from
# the generated description. The page itself is page.cmake's, which the
# program's file (src/app/web/program.cmake) includes.
set(DENTAKU_UI_SOURCES_web
  boxes.cpp
  page.cpp page.h
  tapplication.cpp
  tedit.cpp tedit.h
  tform.cpp tform.h
  pieces.h)
# Its icon is not set at run time: it takes the shared no_icon.cpp.
set(DENTAKU_UI_NO_ICON_web ON)
