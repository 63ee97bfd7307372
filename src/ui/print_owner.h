// A drawing window that prints its diagrams through the graphics print
// dialog: the continuous-beam editor ("Beam"), the spiral stair designer
// ("LuoXuanLouTi") and the basement wall designer ("Wall").
//
// The owner fills the print hand-off (SharedValues::print: Print_Owner, the
// whole view All_*, the print window Print_*) and shows the dialog; the
// dialog finds the owner by Print_Owner in the PrintOwners registry and
// calls it back to draw.  The owner draws in its own drawing units (y up) on
// a surface whose coordinate system the dialog has set:
//   - on the printer, one paper millimetre is Print_Scale drawing units;
//   - in the detailed preview, the same mapping onto a scaled image of the
//     paper with a 5 mm border.
// The owner never changes that coordinate system (no set_scale), sets its own
// pen widths, colours and text sizes, starts no new page and does not end the
// document; it reads none of the hand-off values.  The dialog masks what lies
// more than 2 mm outside the print window and ends the document itself.
//
// A failure while drawing is thrown as an exception: on the printer the job
// is aborted and the user told, in the preview the preview ends quietly.
#pragma once

#include "platform/drawing_surface.h"

namespace kov::ui {

// Where an owner draws.  Text sizes in points follow from the target's
// height:  points = device_height_twips x text height (drawing units) /
// (|scale_height| x 20).
struct PrintCanvas {
  DrawingSurface& surface;
  double device_height_twips;  // height of the drawing area (picture or printable page), twips
  double scale_height;         // height of its coordinate system, drawing units (negative: y up)
};

// Outer size of a window, twips.
struct WindowSize {
  double width = 0;
  double height = 0;
};

class PrintOwner {
 public:
  virtual ~PrintOwner() = default;
  // Detailed preview (Beam_Print_Draw_pic, Draw_Print, Wall_Print_Draw):
  // clears the surface, then draws the diagrams.
  virtual void draw_preview(PrintCanvas& canvas) = 0;
  // Print (Beam_Print_All, Print_Draw, Wall_Print_All): draws the same
  // diagrams on the printer.
  virtual void draw_print(PrintCanvas& canvas) = 0;
  // Outer width and height of the owner's window: the detailed preview takes
  // this size.
  virtual WindowSize outer_size_twips() const = 0;
  // Whether the user may pick a print window on the owner's drawing
  // ("窗选局部打印"); the spiral stair prints only its fixed view.
  virtual bool allows_window_pick() const = 0;
};

}  // namespace kov::ui
