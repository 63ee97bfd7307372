# Fixed texts of the project (the information pages of the main window and
# the like) live as UTF-8 text files under src/<subsystem>/data/*.txt.  Each
# file becomes, at build time, a C++ source that defines the whole file as
# one string, kov::texts::<subsystem>::<name> (a std::string_view), declared
# in the generated header <kov_texts_<subsystem>.h>.

set(KOV_TEXT_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate_text.cmake)

function(kov_add_text_sources target)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/data/*.txt)
  set(gen_dir ${CMAKE_BINARY_DIR}/generated)
  set(outputs "")
  set(subsystems "")
  foreach(txt IN LISTS texts)
    get_filename_component(name ${txt} NAME_WE)
    get_filename_component(data_dir ${txt} DIRECTORY)
    get_filename_component(sub_dir ${data_dir} DIRECTORY)
    get_filename_component(sub ${sub_dir} NAME)
    set(out ${gen_dir}/texts/${sub}/${name}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DTEXT=${txt} -DNAME=${name} -DSUBSYSTEM=${sub} -DOUT=${out}
              -P ${KOV_TEXT_GENERATOR}
      DEPENDS ${txt} ${KOV_TEXT_GENERATOR}
      COMMENT "Generating text ${sub}::${name}")
    list(APPEND outputs ${out})
    if(NOT sub IN_LIST subsystems)
      list(APPEND subsystems ${sub})
      set(decls_${sub} "")
    endif()
    string(APPEND decls_${sub} "extern const std::string_view ${name};\n")
  endforeach()
  foreach(sub IN LISTS subsystems)
    file(CONFIGURE OUTPUT ${gen_dir}/kov_texts_${sub}.h CONTENT "// Generated from the texts under src/${sub}/data. Do not edit.
#pragma once
#include <string_view>
namespace kov::texts::${sub} {
${decls_${sub}}}  // namespace kov::texts::${sub}
")
  endforeach()
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${gen_dir})
endfunction()
