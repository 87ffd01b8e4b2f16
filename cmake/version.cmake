# SPDX-License-Identifier: MIT
# The version is written once, in project() in CMakeLists.txt. From there it
# reaches dentaku-keys --version (src/CMakeLists.txt), the Windows programs'
# version resource and the setup program (cmake/windows-artefacts.cmake), the
# page, and the AppStream metainfo's release entries, which the Linux program
# writes from NEWS (cmake/news.py, from src/app/qt/program.cmake). NEWS and
# debian/changelog name the version too, as their newest entries, and so do
# the manual pages' title lines: configuring fails when one of them
# disagrees, so that a version is never released with the notes, package or
# manual of another.
find_program(DENTAKU_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(DENTAKU_PYTHON NAMES python3 REQUIRED)

set(DENTAKU_NEWS ${PROJECT_SOURCE_DIR}/NEWS)
set(DENTAKU_NEWS_TOOL ${PROJECT_SOURCE_DIR}/cmake/news.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DENTAKU_NEWS} ${DENTAKU_NEWS_TOOL})
execute_process(COMMAND ${DENTAKU_PYTHON} ${DENTAKU_NEWS_TOOL} check ${DENTAKU_NEWS} ${PROJECT_VERSION}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "NEWS does not begin with version ${PROJECT_VERSION}")
endif()

# debian/changelog's newest entry: its upstream version (before any Debian
# revision) is the project's. A source without debian/ has nothing to check.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
if(EXISTS ${changelog})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(STRINGS ${changelog} first LIMIT_COUNT 1)
  if(NOT first MATCHES "^dentaku \\(([^)-]+)(-[^)]*)?\\) ")
    message(FATAL_ERROR "debian/changelog: no version in its first line: ${first}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "debian/changelog's newest entry is version ${CMAKE_MATCH_1}, "
                        "the project's (CMakeLists.txt) is ${PROJECT_VERSION}: add an entry (dch -v)")
  endif()
endif()

# The manual pages name the version in their title line.
foreach(page dentaku.1 dentaku-keys.1)
  set(path ${PROJECT_SOURCE_DIR}/docs/${page})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(STRINGS ${path} title REGEX "^\\.TH ")
  if(NOT title MATCHES "\"dentaku ${PROJECT_VERSION}\"")
    message(FATAL_ERROR "docs/${page}: its title line (${title}) does not name dentaku ${PROJECT_VERSION}")
  endif()
endforeach()
