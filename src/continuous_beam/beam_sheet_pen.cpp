/*
 * Turns the sheet's colour numbers into the profile's inks and passes each primitive to the
 * drawing surface, setting the ink first. Labels go to the stroke font with the model's text
 * height and width ratio and the profile's stroke device. The three placement helpers all reduce
 * to label(): they move the start back along the text direction by part or all of label_length(),
 * and sideways along the left normal by the offset.
 */
#include "continuous_beam/beam_sheet_pen.h"

#include <cmath>

#include "continuous_beam/stroke_font.h"

namespace kov::continuous_beam {

SheetPoint left_normal(float theta) {
  return {std::cos(theta + kPi / 2), std::sin(theta + kPi / 2)};
}

// Only the low two bits of colour - 1 are kept, so any int picks one of the four inks: colour 1
// gives ink[0], 4 gives ink[3], 5 wraps to ink[0] and 0 to ink[3].
Rgb SheetPen::ink(int colour) const {
  return p_.ink[static_cast<std::size_t>((colour - 1) & 3)];
}

void SheetPen::line(int colour, SheetPoint a, SheetPoint b) {
  s_.set_colour(ink(colour));
  s_.line(a.x, a.y, b.x, b.y);
}

void SheetPen::box(int colour, SheetPoint a, SheetPoint b) {
  s_.set_colour(ink(colour));
  s_.box(a.x, a.y, b.x, b.y);
}

void SheetPen::filled_box(int colour, SheetPoint a, SheetPoint b) {
  s_.set_colour(ink(colour));
  s_.filled_box(a.x, a.y, b.x, b.y, ink(colour));
}

void SheetPen::circle(int colour, SheetPoint c, float r) {
  s_.set_colour(ink(colour));
  s_.circle(c.x, c.y, r);
}

void SheetPen::black_disc(int colour, SheetPoint c, float r) {
  s_.set_colour(ink(colour));
  // The outline takes the ink just set; the fill is always palette colour 0, whatever `colour` is.
  s_.filled_circle(c.x, c.y, r, palette_colour(0));
}

void SheetPen::label(SheetPoint start, float angle, std::string_view text) {
  Draw_Stroke_Text(s_, start.x, start.y, angle, m_.Text_Height, m_.Text_Ratio, text,
                   p_.stroke_device);
}

LabelKey SheetPen::label_key(LabelGroup kind) const {
  LabelKey key;
  // Only these values go into the key, so a change of text height, ratio or stroke device gives a
  // new key rather than replaying strokes drawn at the old size.
  key.add(static_cast<int>(kind)).add(m_.Text_Height).add(m_.Text_Ratio).add(p_.stroke_device);
  return key;
}

float SheetPen::label_length(std::string_view text) const {
  // Characters of the UTF-8 text: every byte but the continuation bytes.
  std::size_t len = 0;
  // For example, "12.5" counts 4, and a three-byte Chinese character counts 1.
  for (const char c : text) len += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
  return m_.Text_Height * static_cast<float>(len) * m_.Text_Ratio;
}

void SheetPen::label_centred(SheetPoint p, float theta, float offset, std::string_view text) {
  const float half = label_length(text) / 2;
  const SheetPoint n = left_normal(theta);
  // Example: theta = 0, offset 200 and a nominal length of 600 start the text at (p.x - 300, p.y +
  // 200).
  label({p.x - half * std::cos(theta) + offset * n.x, p.y - half * std::sin(theta) + offset * n.y},
        theta, text);
}

void SheetPen::label_starting(SheetPoint p, float theta, float offset, std::string_view text) {
  const SheetPoint n = left_normal(theta);
  label({p.x + offset * n.x, p.y + offset * n.y}, theta, text);
}

void SheetPen::label_ending(SheetPoint p, float theta, float offset, std::string_view text) {
  const float len = label_length(text);
  const SheetPoint n = left_normal(theta);
  label({p.x - len * std::cos(theta) + offset * n.x, p.y - len * std::sin(theta) + offset * n.y}, theta,
        text);
}

}  // namespace kov::continuous_beam
