// Values that several windows share for the whole run, where the sharing is
// itself part of the behaviour: the slab result and data files, the shared
// result state of the designers that keep it outside their window, and the
// hand-off of a drawing to the graphics print dialog.
#pragma once

#include <cstdint>
#include <string>

namespace kov {

// Slab result and data files (names as full paths, UTF-8).
struct SlabFiles {
  // Empty until the next slab save asks for a file and writes a new header;
  // emptied by the main window at every Apply and at its slab menu item.
  std::string Result_File;
  // The slab data file beside the result file; emptied at start-up.
  std::string Data_File;
  // Number of the next slab block written to the data file; 1 at start-up.
  std::int32_t Slab_No = 1;
  // The report of the last slab calculation (CR LF line ends).
  std::string Slab_Result;
};

// A drawing handed to the graphics print dialog, in drawing units.
struct PrintHandOff {
  std::string Print_Owner;  // "Beam", "LuoXuanLouTi" or "Wall"
  float All_Left = 0, All_Top = 0, All_Width = 1, All_Height = -1;
  float Print_Left = 0, Print_Top = 0;
  float Print_Width = 1;    // at least 1
  float Print_Height = -1;  // at most -1 (y up)
  // Drawing units per paper millimetre, written only by the print scale
  // routine: a single-precision value for the automatic ratio, the typed
  // ratio in double precision for the manual one.
  double Print_Scale = 1;
};

struct SharedValues {
  SlabFiles slab;
  // Result state of the slab, uplift-pile, shear-wall and water-tank
  // designers (0 none, 1 calculated, 2 saved); data-saved flag of the
  // continuous-beam and basement-wall designers (1 saved, 0 modified).
  std::int16_t Cal_State = 0;
  std::int16_t Ready_Flag = 0;
  PrintHandOff print;
  std::string Mouse_Mode;       // armed mouse operation of a drawing window
  std::int16_t Mouse_Step = 0;  // 0 idle, 1 armed, 2 first corner taken
};

}  // namespace kov
