# The layers of the program, checked by their includes:
#   - no file of the calculation library includes a Qt header, nor a header
#     of the interface library (which brings Qt with it);
#   - nothing outside src/app includes a header of src/app (the main window
#     and the designer table are the top of the program);
#   - the Qt kit src/ui, which every window uses, includes only itself and
#     the plain services below it (src/design, src/platform), never a
#     designer's folder (src/print, src/beam, src/slab, ...).
#
# Every include is read, with or without a folder in its name, and taken to
# the file the compiler would open: a quoted name first beside the including
# file, then under src/ (the include path of both libraries); a name in
# angle brackets under src/ only.  A quoted name found in neither place
# (a flat "print_form.h" in src/ui) could only be reached through an include
# path added for it, so it stands for every file of the program whose path
# ends in that name.  Names that are no file of the program (the standard
# library, Qt, generated tables) have no layer of their own.
#
# Usage: cmake -DSOURCE_DIR=<tree holding src/> -P check_layers.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/KovSources.cmake)
set(CMAKE_SOURCE_DIR ${SOURCE_DIR})
kov_collect_sources(calc ui)
set(all_files ${calc} ${ui})
set(src_root ${SOURCE_DIR}/src)

# The files an include of `name` from `from` opens, into `out`.
function(resolve_include from delimiter name out)
  set(found "")
  if(delimiter STREQUAL "\"")
    get_filename_component(here ${from} DIRECTORY)
    get_filename_component(beside ${here}/${name} ABSOLUTE)
    if(EXISTS ${beside} AND NOT IS_DIRECTORY ${beside})
      set(${out} ${beside} PARENT_SCOPE)
      return()
    endif()
  endif()
  get_filename_component(under_src ${src_root}/${name} ABSOLUTE)
  if(EXISTS ${under_src} AND NOT IS_DIRECTORY ${under_src})
    set(${out} ${under_src} PARENT_SCOPE)
    return()
  endif()
  if(delimiter STREQUAL "\"")
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" escaped "${name}")
    set(found ${all_files})
    list(FILTER found INCLUDE REGEX "/${escaped}$")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(bad "")
foreach(f IN LISTS all_files)
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
  set(in_calc FALSE)
  if(f IN_LIST calc)
    set(in_calc TRUE)
  endif()
  set(in_app FALSE)
  if(rel MATCHES "^src/app/")
    set(in_app TRUE)
  endif()
  set(in_kit FALSE)
  if(rel MATCHES "^src/ui/")
    set(in_kit TRUE)
  endif()
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(delimiter "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    string(STRIP "${line}" shown)
    if(in_calc AND (name MATCHES "^(Q[A-Za-z0-9]+|Qt[A-Za-z0-9]*/.*)$" OR
                    (delimiter STREQUAL "<" AND name MATCHES "^q[a-z0-9_]+\\.h$")))
      list(APPEND bad "${rel} includes Qt: ${shown}")
      continue()
    endif()
    resolve_include(${f} "${delimiter}" "${name}" targets)
    foreach(t IN LISTS targets)
      file(RELATIVE_PATH trel ${SOURCE_DIR} ${t})
      if(NOT trel MATCHES "^src/")
        continue()
      endif()
      if(in_calc AND (trel MATCHES "^src/ui/" OR trel MATCHES "_form[._][^/]*$"))
        list(APPEND bad "${rel} includes the interface library: ${shown} (${trel})")
      endif()
      if(NOT in_app AND trel MATCHES "^src/app/")
        list(APPEND bad "${rel} includes the application: ${shown} (${trel})")
      endif()
      if(in_kit AND NOT trel MATCHES "^src/(ui|design|platform)/")
        list(APPEND bad "${rel} includes above the kit: ${shown} (${trel})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  # One violation a line, as written (the error message itself is wrapped).
  foreach(v IN LISTS bad)
    message(NOTICE "${v}")
  endforeach()
  list(LENGTH bad count)
  message(FATAL_ERROR "Layer violations: ${count}")
endif()
message(STATUS "calculation library is free of Qt and of the interface library; only src/app includes src/app; "
               "src/ui includes only src/ui, src/design and src/platform")
