# Numeric tables of the project live as CSV files under src/<subsystem>/data/.
# Each file becomes, at build time, a C++ source that defines one
# kov::tables::Table named after the file (e.g. data/slab_fixed_four.csv ->
# kov::tables::slab_fixed_four).  All tables are declared in the generated
# header <kov_tables.h>.
#
# CSV format: first non-comment line = column names; every other line = one
# row of numbers, written exactly as they are to be stored (the text is
# copied into the C++ source, so no digit is lost or added).  Lines starting
# with '#' are comments.  Every row must have as many cells as the header.

set(KOV_TABLE_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate_table.cmake)

function(kov_add_table_sources target)
  file(GLOB_RECURSE csvs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/data/*.csv)
  set(gen_dir ${CMAKE_BINARY_DIR}/generated)
  set(outputs "")
  set(decls "")
  foreach(csv IN LISTS csvs)
    get_filename_component(name ${csv} NAME_WE)
    set(out ${gen_dir}/tables/${name}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DCSV=${csv} -DNAME=${name} -DOUT=${out}
              -P ${KOV_TABLE_GENERATOR}
      DEPENDS ${csv} ${KOV_TABLE_GENERATOR}
      COMMENT "Generating table ${name}")
    list(APPEND outputs ${out})
    string(APPEND decls "extern const Table ${name};\n")
  endforeach()
  set(header_text "// Generated from the CSV tables under src/*/data. Do not edit.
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
${decls}}  // namespace kov::tables
")
  file(CONFIGURE OUTPUT ${gen_dir}/kov_tables.h CONTENT "${header_text}")
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${gen_dir})
endfunction()
