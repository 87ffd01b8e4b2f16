# SPDX-License-Identifier: MIT
# The library with no toolkit: its sources (in this folder) and its window
# built from the generated description.
set(DENTAKU_UI_SOURCES_headless
  boxes.cpp
  tapplication.cpp
  tedit.cpp tedit.h
  tform.cpp tform.h
  pieces.h)
# Its icon is not set at run time: it takes the shared no_icon.cpp.
set(DENTAKU_UI_NO_ICON_headless ON)
