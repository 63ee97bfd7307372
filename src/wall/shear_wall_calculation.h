// One shear-wall section design: end-zone steel for the in-plane moment M
// with the axial force N, the vertical web bars from the chosen ratio, and
// the horizontal web bars for the shear V.
//
// calculate_shear_wall()
//   1. checks the list positions and every box against its rule
//      (shear_wall_box_rules.h), refusing with the box's own message;
//   2. forms the geometry (shear_wall_section.h) and the materials: fc, fcm
//      of the grade (Concrete_Strength), fy, fyw, fyv of the lists;
//   3. refuses a compression above fc t b' ("N>1.0fcA,重新选择截面", typed N);
//   4. seismic combination: M, V, N x 0.85; |N| < 1 kN becomes a compression
//      of 1 kN;
//   5. tension (T = -N > 0): no end-zone steel when the web bars carry
//        1000 T / (fyw rho_t l_w) + 10^6 M / (0.16667 fyw rho_t l_w^2) <= 1;
//      otherwise As by bisection on the interaction
//        u = 1000 T / (2 fy As + fyw rho_t l_w)
//            + 10^6 M / (fy As z + 0.16667 fyw rho_t l_w^2),  z = b' - 2 a_s - h_c,
//      until 0.99 <= u <= 1.01 or the bracket is narrower than 0.1 mm^2;
//   6. compression: As from 100 mm^2, grown by 10 % while the capacity falls
//      short of 10^6 M by more than 1000 N*mm, then reduced by 1 % steps
//      (not below the last grown value / 1.2) while it exceeds it by more;
//   7. Asw = rho_t s; shear (V >= 1 kN), lambda = 1000 M / (V b') within
//      1.5 .. 2.2, N limited to -0.05 (seismic -0.04) .. 0.2 fc t h0 / 1000:
//        Asv = s (1000 V - (0.05 fc t h0 + 130 N) / (lambda - 0.5)) / (fyv h0)
//        seismic: s (1000 V - (0.04 fc t h0 + 100 N) / (lambda - 0.5)) / (0.8 fyv h0)
//      at least 0;
//   8. builds the Display report and the result-file body from this input.
//
// A search that reaches its cap (the compression steel beyond 10^8 mm^2
// included) or a value that is not finite ends with "数据有错,请检查!",
// state 0 and no report.  Messages are titled "剪力墙截面设计", no icon.
#pragma once

#include <string>

#include "design/outcome.h"
#include "wall/shear_wall_input.h"

namespace kov::wall {

inline constexpr const char* kShearWallTitle = "剪力墙截面设计";
inline constexpr const char* kSectionLimitMessage = "N>1.0fcA,重新选择截面";
inline constexpr const char* kWallDataErrorMessage = "数据有错,请检查!";

// Results of one design (the window values As_Text, Asw_Area, Asv_Area).
struct ShearWallValues {
  double As = 0;          // end-zone steel of each end (mm^2)
  std::string As_Text;    // As as printed (with the 5 % warning line, or the detailing text)
  double Asw_Area = 0;    // vertical web bars per spacing s (mm^2)
  double Asv_Area = 0;    // horizontal web bars per spacing s (mm^2), 0 when none is needed
  std::string Wall_No;    // wall number as printed
};

struct ShearWallOutcome : design::Outcome {
  ShearWallValues values;
};

ShearWallOutcome calculate_shear_wall(const ShearWallInput& in);

// As as printed: " n" + "mm^2" (n the whole part); above 5 % of 2 t^2 a
// warning line follows; at most 100 mm^2 reads as detailing steel only.
std::string end_zone_steel_text(double As, double t);

// The wall number as printed: "Qx" when the typed text is blank.
std::string wall_number(const std::string& typed);

// The report Display shows, and the body a save appends (the saver ends it
// with its closing CR LF, the body's last, empty line).
std::string shear_wall_report(const ShearWallInput& in, const ShearWallValues& v);
std::string shear_wall_file_body(const ShearWallInput& in, const ShearWallValues& v);

}  // namespace kov::wall
