// Typefaces of the interface.  Windows and reports ask for 楷体_GB2312 and
// 宋体; on systems without them the toolkit substitutes the AR PL and Noto
// CJK faces, registered once at start-up.
//
// Latin letters, digits and signs come from one Latin face placed before the
// Chinese face: in the Chinese faces' own Latin a lowercase l, the digit 1
// and a capital I are the same upright stroke, so "l1=" reads as "11=" and a
// length can be typed into the wrong box.  The Latin face gives the l a tail,
// the I bars and the 1 a flag; every character it lacks (the Chinese text,
// full-width punctuation, "★") still comes from the Chinese face.
#pragma once

#include <QFont>
#include <QString>

namespace kov::ui {

inline constexpr const char* kKaiTi = "楷体_GB2312";
inline constexpr const char* kSongTi = "宋体";
// The Latin face (Debian package fonts-go).
inline constexpr const char* kLatinFace = "Go";
// The Latin face of reports (Debian package fonts-inconsolata).  Reports are
// laid out in character columns, a Chinese character two columns wide, as
// their result files are; this face's letters and digits are exactly half a
// Chinese character wide, so the columns of a report's tables stand under
// their headings, and its l, 1 and I still differ (a flat serif, a slanted
// flag, two bars).
inline constexpr const char* kReportLatinFace = "Inconsolata";
// The Latin face of drawn text that may come out only a few pixels tall
// (FontSpec::plain_zero; Debian package fonts-dejavu-core).  The Latin
// face's zero carries a slash, which below about 8 px fills in and reads as
// an 8 ("400mm" as "408mm", "C30" as "C38"); this face's zero is an open
// oval, and its 1 keeps a flag and a foot.  Where it is missing the
// Chinese face's own Latin, whose zero is plain too, takes its place.
inline constexpr const char* kPlainZeroLatinFace = "DejaVu Sans";

// The two looks of the interface's Chinese text.
enum class ChineseFace { kai, song };

// Registers the substitutes and makes the KaiTi font of 10.5 points the
// application's font (menus, message boxes, standard dialogs and every
// window that sets no font of its own); call once after the application
// object exists.
void use_interface_fonts();

// The font of `face` at `points`: Latin from kLatinFace, Chinese from the face.
QFont interface_font(ChineseFace face, double points, bool bold = false);
QFont kaiti_font(double points, bool bold = false);
QFont songti_font(double points, bool bold = false);

// The font of `face` at `points` with Latin from kPlainZeroLatinFace.
QFont plain_zero_font(ChineseFace face, double points, bool bold = false);

// The font of a report's text, on screen and on paper: Latin from
// kReportLatinFace, Chinese from the face.
QFont report_font(ChineseFace face, double points);

// The look a typeface name asks for: the KaiTi names give KaiTi, any other
// name (宋体, SimSun, a Latin face such as "Arial") SongTi.
ChineseFace chinese_face_named(const QString& name);

}  // namespace kov::ui
