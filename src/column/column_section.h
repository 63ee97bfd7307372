// The general flanged section of the column routines, for one bending
// direction (all lengths in mm, depths measured from face 1):
//
//   b        web width over the whole depth h
//   T1, b1   thickness and width of the flange at face 1 (the compression
//            face of a positive moment, steel As1)
//   T2, b2   thickness and width of the flange at face 2 (steel As2)
//
// A thickness of 0 means no flange.  Gross area
//   A = b (h - T1 - T2) + b1 T1 + b2 T2,
// centroid depth below face 1
//   y_c = [b1 T1^2/2 + b (h - T1 - T2)(T1 + (h - T1 - T2)/2) + b2 T2 (h - T2/2)] / A.
//
// Rectangles, I, T and L sections are described for the two directions of
// the column: the Y direction is the section as typed (depth h, moment Mx),
// the X direction the section turned by 90 degrees (depth b or bf, moment
// My); see section_for_direction().
#pragma once

#include "column/column_input.h"

namespace kov::column {

struct FlangedSection {
  double b = 0;
  double h = 0;
  double T1 = 0;
  double b1 = 0;
  double T2 = 0;
  double b2 = 0;

  double area() const { return b * (h - T1 - T2) + b1 * T1 + b2 * T2; }
  double centroid() const;
  // The section seen from face 2: the flanges exchanged.
  FlangedSection flipped() const { return {b, h, T2, b2, T1, b1}; }
};

// Compressed concrete area for a compression depth x below face 1 (mm^2):
// the whole area A once x passes h.
double compressed_area(const FlangedSection& s, double x);

// Moment (N*mm) of the stress fcm on the compression zone of depth x about
// a line at depth z below face 1: each part's area times (z - its centroid
// depth) times fcm.  0 once x passes h (used then only about the centroid,
// where the whole section has no moment).
double concrete_moment(const FlangedSection& s, double x, double z, double fcm);

enum class Direction { Y, X };

// The description of a rectangle, I, T or L section for one direction, from
// the typed b, h and the flange bf, hf (mm):
//   shape       Y direction              X direction
//   rectangle   (b, h, 0, b, 0, b)       (h, b, 0, b, 0, b)
//   I section   (b, h, hf, bf, hf, bf)   (h, bf, (bf-b)/2, 2 hf, (bf-b)/2, 2 hf)
//   T section   (b, h, 0, b, hf, bf)     (h, bf, (bf-b)/2, hf, (bf-b)/2, hf)
//   L section   (b, h, hf, bf, 0, b)     (hf, bf, 0, hf, b, h)
// Every description has the same gross area.
FlangedSection section_for_direction(ColumnShape shape, Direction direction, double b, double h,
                                     double bf, double hf);

}  // namespace kov::column
