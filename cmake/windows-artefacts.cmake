# SPDX-License-Identifier: MIT
# What the Windows programs carry and ship with: the icon and a version
# resource in each .exe, the notices of the runtime linked into them, and the
# zip (build-windows/dentaku-<version>-win64.zip).

# The icon, rendered from the same artwork as on Linux (cmake/icon.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/icon.cmake)
dentaku_icon_ico(DENTAKU_ICO)

# The manifest (data/windows/dentaku.manifest.in) of target, configured into
# the build tree; its path in the variable named by out.
function(dentaku_configure_manifest target description out)
  set(DENTAKU_MANIFEST_NAME ${target})
  set(DENTAKU_MANIFEST_FILENAME ${target}.exe)
  set(DENTAKU_MANIFEST_DESCRIPTION ${description})
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/dentaku.manifest.in ${manifest} @ONLY)
  set(${out} ${manifest} PARENT_SCOPE)
endfunction()

# dentaku_windows_resources(target DESCRIPTION): the manifest, the icon and
# the version resource, compiled by windres into the target.
function(dentaku_windows_resources target description)
  dentaku_configure_manifest(${target} "${description}" DENTAKU_MANIFEST)
  set(DENTAKU_RC_NAME ${target})
  set(DENTAKU_RC_FILENAME ${target}.exe)
  set(DENTAKU_RC_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/dentaku.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${DENTAKU_ICO};${DENTAKU_MANIFEST}")
  add_dependencies(${target} dentaku-ico)
endfunction()

# dentaku_windows_manifest(target): the programs' manifest alone, for a test
# program that must run as they do (themed controls, per-monitor scaling).
function(dentaku_windows_manifest target)
  dentaku_configure_manifest(${target} "${target}, a test of dentaku" DENTAKU_MANIFEST)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-manifest.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/manifest.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${DENTAKU_MANIFEST})
endfunction()

# The notices of what is linked statically into every .exe: libstdc++ and
# libgcc (GCC's runtime library exception), and mingw-w64's runtime and
# winpthreads. The texts are Debian's copyright files of those packages.
set(DENTAKU_NOTICES ${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
set(DENTAKU_GCC_COPYRIGHT /usr/share/doc/gcc-mingw-w64-base/copyright
    CACHE FILEPATH "Copyright file of the mingw-w64 GCC (libstdc++, libgcc)")
set(DENTAKU_MINGW_COPYRIGHT /usr/share/doc/mingw-w64-x86-64-dev/copyright
    CACHE FILEPATH "Copyright file of mingw-w64's runtime and winpthreads")
add_custom_command(
  OUTPUT ${DENTAKU_NOTICES}
  COMMAND ${CMAKE_COMMAND} -DGCC=${DENTAKU_GCC_COPYRIGHT} -DMINGW=${DENTAKU_MINGW_COPYRIGHT}
          -DGPL3=/usr/share/common-licenses/GPL-3 -DOUTPUT=${DENTAKU_NOTICES}
          -P ${PROJECT_SOURCE_DIR}/cmake/third-party-notices.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/third-party-notices.cmake ${DENTAKU_GCC_COPYRIGHT}
          ${DENTAKU_MINGW_COPYRIGHT} /usr/share/common-licenses/GPL-3
  COMMENT "Writing the notices of the linked runtime"
  VERBATIM)

# dentaku_windows_packages(TARGET...): the programs, LICENSE and the notices,
# staged once with every build and packed twice from there, the same bytes
# from the same programs wherever and whenever they are packed: the zip
# build-windows/dentaku-<version>-win64.zip (cmake/zip.py: fixed order,
# times and modes), and the setup program
# build-windows/dentaku-<version>-setup.exe (data/windows/installer.nsi), made
# by Debian's makensis. Without makensis there is no setup program, and
# scripts/check-windows-artefacts.sh says so.
find_program(DENTAKU_MAKENSIS makensis)
function(dentaku_windows_packages)
  set(name dentaku-${PROJECT_VERSION}-win64)
  set(stage ${CMAKE_BINARY_DIR}/zip/${name})
  set(staged ${CMAKE_BINARY_DIR}/zip/${name}.staged)
  set(files)
  foreach(target IN LISTS ARGN)
    list(APPEND files $<TARGET_FILE:${target}>)
  endforeach()
  add_custom_command(
    OUTPUT ${staged}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy ${files} ${PROJECT_SOURCE_DIR}/LICENSE ${DENTAKU_NOTICES}
            ${stage}
    COMMAND ${CMAKE_COMMAND} -E touch ${staged}
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/LICENSE ${DENTAKU_NOTICES}
    COMMENT "Staging ${name}"
    VERBATIM)

  set(zip ${CMAKE_BINARY_DIR}/${name}.zip)
  add_custom_command(
    OUTPUT ${zip}
    COMMAND ${DENTAKU_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/zip.py ${zip} ${stage}
    DEPENDS ${staged} ${PROJECT_SOURCE_DIR}/cmake/zip.py
    COMMENT "Packing ${name}.zip"
    VERBATIM)
  add_custom_target(dentaku-zip ALL DEPENDS ${zip})

  if(NOT DENTAKU_MAKENSIS)
    message(WARNING "makensis (Debian's nsis) not found: no setup program")
    return()
  endif()
  set(setup ${CMAKE_BINARY_DIR}/dentaku-${PROJECT_VERSION}-setup.exe)
  set(script ${PROJECT_SOURCE_DIR}/data/windows/installer.nsi)
  add_custom_command(
    OUTPUT ${setup}
    COMMAND ${DENTAKU_MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION} -DSTAGE=${stage}
            -DICON=${DENTAKU_ICO} -DOUTFILE=${setup} ${script}
    DEPENDS ${staged} ${script} ${DENTAKU_ICO}
    COMMENT "Making dentaku-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
  add_custom_target(dentaku-setup ALL DEPENDS ${setup})
endfunction()
