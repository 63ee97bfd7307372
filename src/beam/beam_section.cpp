/*
 * Reads the web and flange sizes into a BeamSection. It refuses heights under 250 mm and flanges
 * that are not wider than the web or do not fit within the height, and it caps each flange width
 * through effective_flange_width. Separately, it chooses the minimum reinforcement ratio texts
 * from the civil-defence combination, the seismic grade and the concrete position.
 */
#include "beam/beam_section.h"

namespace kov::beam {

double effective_flange_width(double w, double t, double b, double h) {
  // Example: t 60 and h 800 give r 0.075, so a flange 1200 wide on a web 500 wide is capped at 500
  // + 6 x 60 = 860.
  const double r = t / h;
  if (r >= 0.1) {
    if (w - b > 12 * t) w = b + 12 * t;
  } else if (r >= 0.05) {
    if (w - b > 6 * t) w = b + 6 * t;
  } else {
    w = b;
  }
  return w;
}

std::optional<BeamSection> read_beam_section(const BeamInput& in, design::Message& refusal) {
  BeamSection s;
  s.Sec_b = b_value(in, kWeb);
  s.Sec_h = h_value(in, kWeb);
  // Checked before the shape switch, so every shape passed here needs h >= 250.
  if (s.Sec_h < 250) {
    refusal = beam_message(kHeightMessage);
    return std::nullopt;
  }
  const double b = s.Sec_b;
  const double h = s.Sec_h;
  switch (in.shape) {
    case BeamShape::ISection: {
      double bf = b_value(in, kCompressionFlange);
      const double hf = h_value(in, kCompressionFlange);
      double bf1 = b_value(in, kTensionFlange);
      const double hf1 = h_value(in, kTensionFlange);
      // Equal flange and web widths are refused; the two flange thicknesses may add up to exactly
      // h.
      if (b >= bf || b >= bf1 || hf + hf1 > h) {
        refusal = beam_message(kFlangeMessage);
        return std::nullopt;
      }
      bf = effective_flange_width(bf, hf, b, h);
      bf1 = effective_flange_width(bf1, hf1, b, h);
      s.Sec_bf = bf;
      s.Sec_hf = hf;
      s.Sec_bf1 = bf1;
      s.Sec_hf1 = hf1;
      s.Sec_A = b * h + (bf - b) * hf;
      break;
    }
    case BeamShape::TSection: {
      double bf = b_value(in, kCompressionFlange);
      const double hf = h_value(in, kCompressionFlange);
      if (b >= bf || hf > h) {
        refusal = beam_message(kFlangeMessage);
        return std::nullopt;
      }
      bf = effective_flange_width(bf, hf, b, h);
      s.Sec_bf = bf;
      s.Sec_hf = hf;
      // A T section stores its tension side as a zero-thickness flange of web width, as a
      // rectangle does.
      s.Sec_bf1 = b;
      s.Sec_hf1 = 0;
      s.Sec_A = b * h + (bf - b) * hf;
      break;
    }
    default:  // rectangle
      s.Sec_bf = b;
      s.Sec_hf = 0;
      s.Sec_bf1 = b;
      s.Sec_hf1 = 0;
      s.Sec_A = b * h;
      break;
  }
  return s;
}

MinimumRatios minimum_ratios(const BeamInput& in) {
  // This returns before the grade is read, so civil defence overrides any seismic grade; fields
  // are in the order mid-span, support, stirrup coefficient.
  if (in.civil_defence) return {"0.2", "0.2", "0.02"};
  switch (in.seismic_grade) {
    case 0:
      // The concrete boundary lies between C40 (position 5) and C45.
      if (in.fc_position <= 5) return {"0.15", "0.15", "0.02"};
      return {"0.2", "0.2", "0.02"};
    case 1:
      return {"0.3", "0.4", "0.035"};
    case 2:
      return {"0.25", "0.3", "0.03"};
    default:  // grades three and four
      return {"0.2", "0.25", "0.025"};
  }
}

}  // namespace kov::beam
