// The continuous-beam result file: GBK text with CR LF line ends, written
// whole at every save (no starred header, nothing appended).
//
//   "                  连续梁结果文件"        (18 blanks)
//   " "
//   "fc=C30, fy=310, fyv=210,箍筋间距s=@150"
//   ""
// then per span "  第  1 跨梁,  b*h= 300* 700  mm" and a table of nine lines
// for each enabled group: "    强度计算" (strength design on), "    人防强度计算"
// (strength design and civil defence), "     裂缝计算" (crack check on):
//   title
//   column heads 左支座 跨中 右支座 at columns 15, 22, 30 and 52, 59, 67
//   "M (-)" at 5, M1 M3 M5 at 15, 25, 35; "M (+)" at 50, M2 M4 M6 at 60, 70, 80
//   "As(-)" and "As(+)" the same with the steel in mm^2
//   " "
//   V1..V4 heads at 15, 25, 35, 45
//   "Vmax" at 5, the shears at 15, 25, 35, 45
//   "Asv" at 5, the stirrup areas (mm^2) at 15, 25, 35, 45
//   " "
// Moments (kN*m) and shears (kN) are written "##0.0".  A steel text in whole
// cm^2 is written with "00" appended to its digits ("12" -> "1200"), a
// stirrup text in cm^2 as 100 times its number, a signed whole number
// ("0.5" -> " 50"); markers stay where they stand: "*510", "水80", " 80平",
// "#1200", "1200#".  A column reached with a character counting as one
// column (a Chinese character included).
#pragma once

#include <string>
#include <string_view>

#include "continuous_beam/beam_data_file.h"
#include "continuous_beam/beam_results.h"
#include "continuous_beam/continuous_beam_model.h"

namespace kov::continuous_beam {

// The Save As dialog of the result file: title, filter list (all, out, text
// files), Out Files preselected, confirm overwrite + the folder must exist;
// the proposed name is the project name.
inline constexpr std::string_view kResultFileDialogTitle = "保存连续梁计算结果";
inline constexpr std::string_view kResultFileFilter =
    "All Files (*.*)|*.*|Out Files (*.out)|*.out|Text Files (*.txt)|*.txt|";
inline constexpr int kResultFileFilterIndex = 2;
inline constexpr int kResultFileDialogFlags = 2050;

// Result-file forms of a steel text and of a stirrup text (a stirrup text
// without a number is written as 0).
std::string result_file_steel(std::string_view text);
std::string result_file_stirrup(std::string_view text);

// The file's text (UTF-8, CR LF line ends) for the model and its results.
std::string result_file_text(const ContinuousBeamModel& m, const BeamResults& r);

// Writes the result file.  Refused with "请先计算，然后再存盘！" while the
// model is not ready (no calculation, a failed one, or an edit since); a file
// that cannot be created or written gives a message naming it and leaves any
// old file as it was.  The editor's
// state (Cal_State, Ready_Flag, project name) is never changed.
DataFileOutcome save_result_file(const ContinuousBeamModel& m, const BeamResults& r, const std::string& path);

}  // namespace kov::continuous_beam
