# cmake -DTEXT=<file> -DNAME=<identifier> -DSUBSYSTEM=<folder> -DOUT=<file.cpp> -P generate_text.cmake
file(READ ${TEXT} content)
if(content MATCHES "\\)kovtext\"")
  message(FATAL_ERROR "${TEXT} holds the raw-string delimiter )kovtext\"")
endif()
file(WRITE ${OUT} "// Generated from ${TEXT}. Do not edit.
#include <kov_texts_${SUBSYSTEM}.h>
namespace kov::texts::${SUBSYSTEM} {
extern const std::string_view ${NAME};
const std::string_view ${NAME} = R\"kovtext(${content})kovtext\";
}  // namespace kov::texts::${SUBSYSTEM}
")
