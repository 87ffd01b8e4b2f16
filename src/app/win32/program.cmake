# SPDX-License-Identifier: MIT
# The Windows program, included by src/CMakeLists.txt (so its paths are
# src/'s): a GUI-subsystem executable with its icon (icon.cpp here, the .ico)
# and version resource, packed with dentaku-keys.exe into the zip and the
# setup program (cmake/windows-artefacts.cmake).
add_executable(dentaku WIN32 app/main.cpp app/icon.h app/win32/icon.cpp)
target_link_libraries(dentaku PRIVATE dentaku_app_win32)
dentaku_windows_resources(dentaku "dentaku, a small desktop calculator")
dentaku_windows_packages(dentaku dentaku-keys)
