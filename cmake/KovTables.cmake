# Numeric tables of the project live as CSV files under src/<subsystem>/data/.
# Each file becomes, at build time, a C++ source that defines one
# kov::tables::Table named after the file, in the namespace of its subsystem
# (src/slab/data/slab_fixed_four.csv -> kov::tables::slab::slab_fixed_four).
# A subsystem's tables are declared in the generated header
# <kov_tables_<subsystem>.h>; the Table type is in <kov_table.h>.
#
# CSV format: first non-comment line = column names; every other line = one
# row of numbers, written exactly as they are to be stored (the text is
# copied into the C++ source, so no digit is lost or added).  Lines starting
# with '#' are comments.  Every row must have as many cells as the header.

set(KOV_TABLE_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate_table.cmake)

function(kov_add_table_sources target)
  file(GLOB_RECURSE csvs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/data/*.csv)
  set(gen_dir ${CMAKE_BINARY_DIR}/generated)
  file(CONFIGURE OUTPUT ${gen_dir}/kov_table.h CONTENT "// Generated. Do not edit.
#pragma once
#include <cstddef>
namespace kov::tables {
struct Table {
  const char* name;
  std::size_t rows;
  std::size_t cols;
  const char* const* column_names;
  const double* values;  // row-major, rows * cols
  double at(std::size_t r, std::size_t c) const { return values[r * cols + c]; }
};
}  // namespace kov::tables
")
  set(outputs "")
  set(subsystems "")
  foreach(csv IN LISTS csvs)
    get_filename_component(name ${csv} NAME_WE)
    # src/<subsystem>/data/<name>.csv
    get_filename_component(data_dir ${csv} DIRECTORY)
    get_filename_component(sub_dir ${data_dir} DIRECTORY)
    get_filename_component(sub ${sub_dir} NAME)
    set(out ${gen_dir}/tables/${sub}/${name}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DCSV=${csv} -DNAME=${name} -DSUBSYSTEM=${sub} -DOUT=${out}
              -P ${KOV_TABLE_GENERATOR}
      DEPENDS ${csv} ${KOV_TABLE_GENERATOR}
      COMMENT "Generating table ${sub}::${name}")
    list(APPEND outputs ${out})
    if(NOT sub IN_LIST subsystems)
      list(APPEND subsystems ${sub})
      set(decls_${sub} "")
    endif()
    string(APPEND decls_${sub} "extern const Table ${name};\n")
  endforeach()
  # One header per subsystem, so that a new table recompiles only the
  # subsystem that reads it (file(CONFIGURE) leaves an unchanged header alone).
  foreach(sub IN LISTS subsystems)
    file(CONFIGURE OUTPUT ${gen_dir}/kov_tables_${sub}.h CONTENT "// Generated from the CSV tables under src/${sub}/data. Do not edit.
#pragma once
#include <kov_table.h>
namespace kov::tables::${sub} {
${decls_${sub}}}  // namespace kov::tables::${sub}
")
  endforeach()
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${gen_dir})
endfunction()
