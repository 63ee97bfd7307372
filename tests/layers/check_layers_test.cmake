# The layering check against small trees made for the purpose, each in a
# temporary folder removed at the end: a tree that keeps the layers passes;
# each tree with one fault fails, naming the file and the include.
#
# Usage: cmake -DCHECK=<cmake/check_layers.cmake> -P check_layers_test.cmake
cmake_policy(VERSION 3.25)

set(base "$ENV{TMPDIR}")
if(NOT base)
  set(base /tmp)
endif()
string(RANDOM LENGTH 10 tag)
set(work ${base}/kov_layers_${tag})
file(REMOVE_RECURSE ${work})

set(failures "")

# write_tree(<dir> <path> <text> [<path> <text> ...]): one file per pair.
function(write_tree dir)
  set(args ${ARGN})
  list(LENGTH args n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET args ${i} path)
    list(GET args ${j} text)
    file(WRITE ${dir}/${path} "${text}\n")
  endforeach()
endfunction()

# A tree that keeps every layer: the kit includes itself (by folder and
# flat, beside it), the services and Qt; a designer's calculation includes
# its own folder flat and the services; its window includes Qt and the
# calculation; the application includes itself.
set(clean_tree
    src/ui/canvas.h "#pragma once\n#include <QWidget>\n#include \"platform/surface.h\""
    src/ui/canvas.cpp "#include \"ui/canvas.h\"\n#include \"canvas.h\"\n#include \"design/outcome.h\"\n#include <vector>\n#include <QPainter>"
    src/platform/surface.h "#pragma once\n#include <string>"
    src/design/outcome.h "#pragma once\n#include \"platform/surface.h\""
    src/print/print_form.h "#pragma once\n#include <QDialog>\n#include \"ui/canvas.h\""
    src/print/print_scale.h "#pragma once\n#include <cmath>"
    src/print/print_scale.cpp "#include \"print_scale.h\"\n#include \"design/outcome.h\""
    src/app/structure_form.h "#pragma once\n#include \"print/print_form.h\""
    src/app/structure_form.cpp "#include \"app/structure_form.h\"\n#include \"structure_form.h\"")

# run_case(<name> <expected substring or PASS> <path> <text> ...): the clean
# tree with the files given added or replaced.
function(run_case name expected)
  set(dir ${work}/${name})
  write_tree(${dir} ${clean_tree})
  if(ARGN)
    write_tree(${dir} ${ARGN})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${dir} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  if(expected STREQUAL "PASS")
    if(NOT rc EQUAL 0)
      set(failures "${failures}\n${name}: the check refused a tree that keeps the layers:\n${all}" PARENT_SCOPE)
    endif()
  else()
    string(FIND "${all}" "${expected}" at)
    if(rc EQUAL 0 OR at EQUAL -1)
      set(failures "${failures}\n${name}: expected a refusal naming \"${expected}\", got (exit ${rc}):\n${all}"
          PARENT_SCOPE)
    endif()
  endif()
endfunction()

run_case(clean PASS)
# The flat include that the check once let through: a designer's window
# reached from the kit by its bare name (through an include path of its own).
run_case(flat_window_in_kit "src/ui/canvas.cpp includes above the kit: #include \"print_form.h\" (src/print/print_form.h)"
         src/ui/canvas.cpp "#include \"ui/canvas.h\"\n#include \"print_form.h\"")
run_case(flat_calculation_in_kit "src/ui/canvas.h includes above the kit: #include \"print_scale.h\" (src/print/print_scale.h)"
         src/ui/canvas.h "#pragma once\n#include \"print_scale.h\"")
run_case(relative_path_in_kit "src/ui/canvas.cpp includes above the kit: #include \"../print/print_form.h\""
         src/ui/canvas.cpp "#include \"../print/print_form.h\"")
run_case(folder_in_kit "src/ui/canvas.cpp includes above the kit: #include \"print/print_scale.h\""
         src/ui/canvas.cpp "#include \"print/print_scale.h\"")
run_case(angle_brackets_in_kit "src/ui/canvas.cpp includes above the kit: #include <print/print_scale.h>"
         src/ui/canvas.cpp "#include <print/print_scale.h>")
run_case(flat_application_in_kit "src/ui/canvas.cpp includes the application: #include \"structure_form.h\""
         src/ui/canvas.cpp "#include \"structure_form.h\"")
run_case(application_in_designer "src/print/print_scale.cpp includes the application: #include \"app/structure_form.h\""
         src/print/print_scale.cpp "#include \"app/structure_form.h\"")
run_case(qt_in_calculation "src/print/print_scale.cpp includes Qt: #include <QString>"
         src/print/print_scale.cpp "#include <QString>")
run_case(qt_module_in_calculation "src/design/outcome.h includes Qt: #include <QtCore/qstring.h>"
         src/design/outcome.h "#pragma once\n#include <QtCore/qstring.h>")
run_case(lower_case_qt_in_calculation "src/platform/surface.h includes Qt: #include <qglobal.h>"
         src/platform/surface.h "#pragma once\n#include <qglobal.h>")
# A calculation file that includes its folder's window flat brings Qt in.
run_case(flat_window_in_calculation
         "src/print/print_scale.cpp includes the interface library: #include \"print_form.h\" (src/print/print_form.h)"
         src/print/print_scale.cpp "#include \"print_form.h\"")
run_case(flat_kit_in_calculation
         "src/design/outcome.h includes the interface library: #include \"canvas.h\" (src/ui/canvas.h)"
         src/design/outcome.h "#pragma once\n#include \"canvas.h\"")

file(REMOVE_RECURSE ${work})
if(failures)
  message(FATAL_ERROR "The layering check misjudged:${failures}")
endif()
message(STATUS "the layering check passes a clean tree and refuses each fault, flat includes included")
