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

# dentaku_form_header(TARGET UI BACKEND): the header ui_<name>.h that builds the
# window UI describes, put on TARGET's public include path: uic's for a backend
# whose backend.cmake sets DENTAKU_UI_UIC_<name> (Qt), formgen.py's
# backend-neutral one for every other backend. It is a declared output of its own step, so a changed
# description rebuilds everything that includes it in one build (Qt's AUTOUIC
# regenerates the header behind Ninja's back, which takes a second build).
function(dentaku_form_header target ui backend)
  get_filename_component(ui ${ui} ABSOLUTE)
  get_filename_component(stem ${ui} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_formgen/include)
  set(out ${dir}/ui_${stem}.h)
  if(DENTAKU_UI_UIC_${backend})
    set(generate Qt6::uic -o ${out} ${ui})
    set(tool Qt6::uic)
  else()
    set(generate ${DENTAKU_PYTHON} ${DENTAKU_FORMGEN} neutral ${ui} ${out})
    set(tool ${DENTAKU_FORMGEN} ${DENTAKU_FORMGEN_READS})
  endif()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${generate}
    DEPENDS ${ui} ${tool}
    COMMENT "Window of ${stem}.ui"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_include_directories(${target} PUBLIC ${dir})
endfunction()
