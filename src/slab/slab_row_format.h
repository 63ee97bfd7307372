// Fixed-width rows of the slab result tables.
//
// Every padded column is 12 characters wide: the field, then blanks up to
// 12.  A field of 12 or more characters does not fit; it is replaced by a
// filler of stars followed by 4 blanks.  Each row starts with 3 blanks and
// carries no line end (the report builder appends CR LF).  Lengths count
// characters (UTF-8 code points), not bytes.
//
//   Format_Row3(a, b, c):       3 blanks | a (12) | b (12) | c
//   Format_Row5(a, b, c, d, e): 3 blanks | a (12) | b (12) | c (12) | d (12) | e
//
// Fillers: "********" in columns a, b, c (and for an over-long last field of
// the three-column row, which is never padded); "*******" (seven stars) in
// column d of the five-column row, so an overflowing fourth field leaves the
// fifth one character to the left.  The fifth field is copied unchanged.
#pragma once

#include <string>
#include <string_view>

namespace kov::slab {

// n blanks; the empty text for n <= 0.
std::string Blank_Text(int n);

std::string Format_Row3(std::string_view a, std::string_view b, std::string_view c);

std::string Format_Row5(std::string_view a, std::string_view b, std::string_view c,
                        std::string_view d, std::string_view e);

}  // namespace kov::slab
