# cmake -DCSV=<file> -DNAME=<identifier> -DSUBSYSTEM=<folder> -DOUT=<file.cpp> -P generate_table.cmake
file(STRINGS ${CSV} lines)
set(header "")
set(values "")
set(rows 0)
set(cols 0)
set(number_re "^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "," ";" cells "${line}")
  list(LENGTH cells n)
  if(header STREQUAL "")
    set(header "${cells}")
    set(cols ${n})
    continue()
  endif()
  if(NOT n EQUAL cols)
    message(FATAL_ERROR "${CSV}: row ${rows} has ${n} cells, header has ${cols}: ${line}")
  endif()
  foreach(cell IN LISTS cells)
    string(STRIP "${cell}" cell)
    if(NOT cell MATCHES "${number_re}")
      message(FATAL_ERROR "${CSV}: row ${rows}: '${cell}' is not a number")
    endif()
    string(APPEND values "  ${cell},\n")
  endforeach()
  math(EXPR rows "${rows} + 1")
endforeach()
set(names "")
foreach(h IN LISTS header)
  string(STRIP "${h}" h)
  string(APPEND names "\"${h}\", ")
endforeach()
file(WRITE ${OUT} "// Generated from ${NAME}.csv. Do not edit.
#include <kov_tables_${SUBSYSTEM}.h>
namespace kov::tables::${SUBSYSTEM} {
namespace {
const char* const ${NAME}_columns[] = {${names}};
const double ${NAME}_values[] = {
${values}};
}  // namespace
extern const Table ${NAME} = {\"${NAME}\", ${rows}, ${cols}, ${NAME}_columns, ${NAME}_values};
}  // namespace kov::tables::${SUBSYSTEM}
")
