# SPDX-License-Identifier: MIT
# The Win32 backend's library: its sources (in this folder), its window built
# from the generated description, and the system's libraries.
set(DENTAKU_UI_SOURCES_win32
  accessibility.cpp accessibility.h
  boxes.cpp
  dpi.cpp dpi.h
  tapplication.cpp toolkit_process.h
  tbutton.cpp tbutton.h
  tedit.cpp tedit.h
  tform.cpp tform.h
  pieces.h)
# Its icon is not set at run time: it takes the shared no_icon.cpp.
set(DENTAKU_UI_NO_ICON_win32 ON)
set(DENTAKU_UI_LIBRARIES_win32 PUBLIC user32 gdi32 comctl32 ole32)
