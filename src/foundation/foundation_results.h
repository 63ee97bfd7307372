// The results of the two foundation designers, the pile-cap window
// (zhuangji_form) and the shallow-footing window (chengtai_form).  Both keep
// one report and a result state, show the report in the shared viewer,
// append it to a result file of one family ("zj.out", the column-cap banner)
// and ask before a calculated but unsaved result is left behind.  All of it
// is common to the two windows except the few texts of
// FoundationResultTexts.
//
// Leaving: Return with an unsaved result asks the Return question, the
// close box (and every other closing) the close-box question; Yes saves
// first, and a Yes whose save did not complete (Save As cancelled) keeps
// the window open with its results.  A save that cannot write its file
// (also a later save that cannot append) names the file as in use, forgets
// it and brings the Save As dialog again; the result stays unsaved.
#pragma once

#include "design/result_file_family.h"

namespace kov::foundation {

enum class FoundationWindow { pile, footing };

// Texts that differ between the two foundation windows.
struct FoundationResultTexts {
  const char* object_name;     // the window's name
  const char* window_caption;  // the window's own caption
  const char* viewer_caption;  // caption of the result viewer
  const char* message_title;   // the Display, Save and file-error messages
  const char* return_title;    // the Return button's question
  const char* close_title;     // the close box's question
};

const FoundationResultTexts& foundation_result_texts(FoundationWindow window);

// Texts common to both windows.
inline constexpr const char* kFoundationDisplayState0 = "请先计算，然后再显示！";
inline constexpr const char* kFoundationReturnQuestion = " 计算结果未存盘，是否存盘？";
inline constexpr const char* kFoundationCloseQuestion = "计算结果未存盘！是否存储？";

// Where Display puts the viewer (twips): left edge, top, width, and the
// width of its text box; the heights stay as the viewer holds them.
inline constexpr int kFoundationViewerLeft = 0;
inline constexpr int kFoundationViewerTop = 1500;
inline constexpr int kFoundationViewerWidth = 8800;
inline constexpr int kFoundationViewerTextWidth = 8700;

// The result file family: Save As "保存承台计算结果" proposing "zj.out" (Out
// Files), the boxed header with the banner "-------柱承台计算结果------" and the
// units in m, kN.m, kN and mm^2, and the save messages titled by the
// window.
design::ResultFileFamily foundation_result_file_family(FoundationWindow window);

}  // namespace kov::foundation
