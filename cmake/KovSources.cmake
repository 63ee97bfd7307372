# Splits the sources under src/ into the calculation library and the
# user-interface library.
#
#   src/ui/**          -> user interface
#   src/**/*_form.*    -> user interface (windows)
#   src/**/*_form_*.*  -> user interface (parts of a window: its sketch
#                         widget, the designer table of the main window)
#   src/app/main.cpp   -> the executable itself, in neither library
#   everything else    -> calculation library (must not include Qt)
#
# CONFIGURE_DEPENDS lets a new file join its library on the next build
# without touching this file.
function(kov_collect_sources calc_var ui_var)
  set(depends CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(depends "")
  endif()
  file(GLOB_RECURSE all ${depends}
       RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  set(calc "")
  set(ui "")
  foreach(f IN LISTS all)
    if(f STREQUAL "src/app/main.cpp")
      continue()
    elseif(f MATCHES "^src/ui/" OR f MATCHES "_form[._][^/]*$")
      list(APPEND ui ${CMAKE_SOURCE_DIR}/${f})
    else()
      list(APPEND calc ${CMAKE_SOURCE_DIR}/${f})
    endif()
  endforeach()
  set(${calc_var} ${calc} PARENT_SCOPE)
  set(${ui_var} ${ui} PARENT_SCOPE)
endfunction()
