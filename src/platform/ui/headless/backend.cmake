# SPDX-License-Identifier: MIT
# The library with no toolkit: its sources (in this folder) and its window
# built from the generated description.
set(DENTAKU_UI_SOURCES_headless
  boxes.cpp
  tapplication.cpp
  tedit.cpp tedit.h
  tform.cpp tform.h
  pieces.h)
set(DENTAKU_UI_DESCRIBED_headless ON)
