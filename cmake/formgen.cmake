# SPDX-License-Identifier: MIT
# The window descriptions (.ui) as C++, through cmake/formgen.py on the build
# machine (Python's standard library only), which also checks every rule of a
# description for every backend: a faulty description fails the build.
find_program(DENTAKU_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(DENTAKU_PYTHON NAMES python3 REQUIRED)
set(DENTAKU_FORMGEN ${CMAKE_CURRENT_LIST_DIR}/formgen.py)
# What formgen.py reads besides a description: the system colours' names.
set(DENTAKU_FORMGEN_READS ${CMAKE_CURRENT_LIST_DIR}/../src/platform/ui/description.h)

# dentaku_form_handlers(TARGET UI HEADER): adds to TARGET the handler table of
# the form class UI describes; HEADER is the include that declares the class.
function(dentaku_form_handlers target ui header)
  get_filename_component(ui ${ui} ABSOLUTE)
  get_filename_component(stem ${ui} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_formgen/${stem}_handlers.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${DENTAKU_PYTHON} ${DENTAKU_FORMGEN} handlers ${ui} ${header} ${out}
    DEPENDS ${ui} ${DENTAKU_FORMGEN} ${DENTAKU_FORMGEN_READS}
    COMMENT "Handler table of ${stem}.ui"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# dentaku_form_header(TARGET UI): the header ui_<name>.h that builds the window
# UI describes (formgen.py's, the same for every backend), put on TARGET's
# public include path. It is a declared output of its own step, so a changed
# description rebuilds everything that includes it in one build.
function(dentaku_form_header target ui)
  get_filename_component(ui ${ui} ABSOLUTE)
  get_filename_component(stem ${ui} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_formgen/include)
  set(out ${dir}/ui_${stem}.h)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${DENTAKU_PYTHON} ${DENTAKU_FORMGEN} neutral ${ui} ${out}
    DEPENDS ${ui} ${DENTAKU_FORMGEN} ${DENTAKU_FORMGEN_READS}
    COMMENT "Window of ${stem}.ui"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_include_directories(${target} PUBLIC ${dir})
endfunction()
