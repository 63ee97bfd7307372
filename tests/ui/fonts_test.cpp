// The interface's fonts: a lowercase l, the digit 1 and a capital I come
// from the Latin face and look unlike each other, in the windows and in the
// drawn pictures, while Chinese characters keep the KaiTi or SongTi face.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <functional>

#include "ui/fonts.h"
#include "ui/qt_drawing_surface.h"

namespace kov::ui {
namespace {

// The family whose glyph shows character `at` of `text` in `font`.
QString family_showing(const QFont& font, const QString& text, int at) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
  return runs.isEmpty() ? QString() : runs.front().rawFont().familyName();
}

// The face the toolkit takes for a Chinese typeface name on its own.
QString resolved_face(const char* name) { return QFontInfo(QFont(QString::fromUtf8(name))).family(); }

struct FontCase {
  const char* name;
  QFont font;
  const char* chinese_face;
};

// Window fonts and the fonts of drawn text (the pile layout pictures name
// their sides "b" and "l" in 9-point SongTi; the section sketches ask for
// Arial), in pairs of one size so that a font met first cannot lend its
// Chinese face to the other.
std::vector<FontCase> font_cases() {
  return {
      {"KaiTi 10.5", kaiti_font(10.5), kKaiTi},
      {"SongTi 10.5", songti_font(10.5), kSongTi},
      {"SongTi 12", songti_font(12), kSongTi},
      {"KaiTi 12", kaiti_font(12), kKaiTi},
      {"KaiTi 10.5 bold", kaiti_font(10.5, true), kKaiTi},
      {"SongTi 10.5 bold", songti_font(10.5, true), kSongTi},
      {"drawn SongTi 9", surface_font(FontSpec{kSongTi, 9.0, false}), kSongTi},
      {"drawn KaiTi 9", surface_font(FontSpec{kKaiTi, 9.0, false}), kKaiTi},
      {"drawn Arial 7", surface_font(FontSpec{"Arial", 7.0, false}), kSongTi},
  };
}

// The viewer's and the printed report's fonts, with their Latin face.
std::vector<FontCase> report_font_cases() {
  return {
      {"report KaiTi 12", report_font(ChineseFace::kai, 12), kKaiTi},
      {"report SongTi 12", report_font(ChineseFace::song, 12), kSongTi},
      {"report SongTi 14", report_font(ChineseFace::song, 14), kSongTi},
  };
}

void expect_faces(const std::vector<FontCase>& cases, const char* latin) {
  const QString text = QString::fromUtf8("l1I承台");
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(family_showing(c.font, text, i).toLower(), QString::fromUtf8(latin).toLower())
          << "character " << text.at(i).toLatin1();
    }
    const QString chinese = resolved_face(c.chinese_face);
    EXPECT_NE(chinese.toLower(), QString::fromUtf8(kLatinFace).toLower());
    EXPECT_EQ(family_showing(c.font, text, 3).toLower(), chinese.toLower());
    EXPECT_EQ(family_showing(c.font, text, 4).toLower(), chinese.toLower());
  }
}

TEST(InterfaceFonts, LatinFromTheLatinFaceChineseFromTheChineseFace) {
  expect_faces(font_cases(), kLatinFace);
  expect_faces(report_font_cases(), kReportLatinFace);
}

// A report is laid out in columns, a Chinese character two columns wide: a
// Latin letter, a digit and a blank each take half a Chinese character.
TEST(InterfaceFonts, ReportLatinIsHalfAChineseCharacterWide) {
  for (const FontCase& c : report_font_cases()) {
    SCOPED_TRACE(c.name);
    const QFontMetricsF m(c.font);
    const double chinese = m.horizontalAdvance(QString::fromUtf8("承"));
    for (const char* latin : {"l", "1", "I", "W", " ", ".", "m"}) {
      EXPECT_DOUBLE_EQ(2 * m.horizontalAdvance(QString::fromLatin1(latin)), chinese) << "'" << latin << "'";
    }
  }
}

TEST(InterfaceFonts, TheApplicationFontIsTheKaiTiWindowFont) {
  const QFont app = QApplication::font();
  EXPECT_EQ(family_showing(app, QStringLiteral("l"), 0).toLower(), QString::fromUtf8(kLatinFace).toLower());
  EXPECT_EQ(family_showing(app, QString::fromUtf8("承"), 0).toLower(), resolved_face(kKaiTi).toLower());
  EXPECT_DOUBLE_EQ(app.pointSizeF(), 10.5);
}

// The inked pixels of one character drawn by `draw` on a 48 x 48 image.
using Ink = std::vector<std::vector<bool>>;
Ink ink_of(const std::function<void(QPainter&, const QString&)>& draw, const QString& ch) {
  QImage image(48, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    draw(p, ch);
  }
  Ink ink(48, std::vector<bool>(48, false));
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) ink[y][x] = qGray(image.pixel(x, y)) < 128;
  }
  return ink;
}

int left_edge(const Ink& ink) {
  for (int x = 0; x < 48; ++x) {
    for (int y = 0; y < 48; ++y) {
      if (ink[y][x]) return x;
    }
  }
  return 0;
}

// Pixels inked in one glyph and not in the other, with the glyphs' left
// edges put together (they share the baseline), and the pixels inked in
// either.
struct Difference {
  int differing = 0;
  int inked = 0;
};
Difference difference(const Ink& a, const Ink& b) {
  const int la = left_edge(a), lb = left_edge(b);
  Difference d;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool ia = x + la < 48 && a[y][x + la];
      const bool ib = x + lb < 48 && b[y][x + lb];
      d.differing += ia != ib;
      d.inked += ia || ib;
    }
  }
  return d;
}

// A reader tells two glyphs apart when a good part of their ink differs:
// in the Chinese faces' own Latin an l and a 1 differ by 2 of 13 pixels at
// 10.5 points, in the Latin face by 27 of 30.
void expect_distinct(const std::function<void(QPainter&, const QString&)>& draw) {
  const QString chars[] = {QStringLiteral("l"), QStringLiteral("1"), QStringLiteral("I")};
  Ink ink[3];
  for (int i = 0; i < 3; ++i) {
    ink[i] = ink_of(draw, chars[i]);
    ASSERT_GT(difference(ink[i], Ink(48, std::vector<bool>(48, false))).inked, 0) << "nothing drawn";
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      const Difference d = difference(ink[i], ink[j]);
      EXPECT_GE(d.differing, 8) << chars[i].toStdString() << " and " << chars[j].toStdString();
      EXPECT_GE(3 * d.differing, d.inked) << chars[i].toStdString() << " and " << chars[j].toStdString()
                                          << ": " << d.differing << " of " << d.inked << " pixels differ";
    }
  }
}

// The section sketches' 7-point labels (b, h, d, bf1, hf1, As1, Mx) carry
// no l and no I; at their 9 pixels an l and an I differ by a pixel or two
// in any face, so they are left out here.
TEST(InterfaceFonts, WindowFontsDrawLOneAndCapitalIUnlikeEachOther) {
  std::vector<FontCase> cases = font_cases();
  // The viewer's report at its 12 points (printed at 14 points, at a
  // printer's resolution).
  cases.push_back(report_font_cases().front());
  for (const FontCase& c : cases) {
    if (c.font.pointSizeF() < 9) continue;
    SCOPED_TRACE(c.name);
    expect_distinct([&](QPainter& p, const QString& ch) {
      p.setFont(c.font);
      p.setPen(Qt::black);
      p.drawText(QPointF(10, 32), ch);
    });
  }
}

// Through the drawing surface, as the pile layout pictures write the names
// of their sides.
TEST(InterfaceFonts, DrawnTextDrawsLOneAndCapitalIUnlikeEachOther) {
  for (const char* face : {kSongTi, kKaiTi}) {
    SCOPED_TRACE(face);
    expect_distinct([&](QPainter& p, const QString& ch) {
      QtDrawingSurface s(p, QRectF(0, 0, 48, 48));
      s.set_font(FontSpec{face, 9.0, false});
      s.set_colour(Rgb{0, 0, 0});
      s.text(10, 14, ch.toStdString());
    });
  }
}

// How much of the centre of `digit`'s ink box is covered (0 .. 255: the
// darkest of the pixels next to the middle), drawn on the drawing surface
// in `font`.
int centre_coverage(const FontSpec& font, const char* digit) {
  QImage image(48, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    QtDrawingSurface s(p, QRectF(0, 0, 48, 48));
    s.set_font(font);
    s.set_colour(Rgb{0, 0, 0});
    s.text(10, 10, digit);
  }
  int left = 48, right = -1, top = 48, bottom = -1;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      if (qGray(image.pixel(x, y)) >= 170) continue;  // a third covered or less
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return -1;
  int covered = 0;
  for (int y = (top + bottom) / 2; y <= (top + bottom + 1) / 2; ++y) {
    for (int x = (left + right) / 2; x <= (left + right + 1) / 2; ++x) {
      covered = std::max(covered, 255 - qGray(image.pixel(x, y)));
    }
  }
  return covered;
}

// Drawn text that may come out a few pixels tall (a basement storey's
// labels squeezed into a low storey) takes its Latin from the plain-zero
// face, its Chinese still from its Chinese face; down to 5 points (digits
// 5 px tall) the zero's hole stays open at its centre (a quarter covered at
// most) where the eight's waist crosses it (half covered or more).  The
// Latin face's slashed zero covers more than a quarter of its centre at these
// sizes: "400mm" read as "408mm".
TEST(InterfaceFonts, PlainZeroTextKeepsTheZeroOpen) {
  const QFont nine = surface_font(FontSpec{kSongTi, 9.0, false, true});
  const QString text = QString::fromUtf8("0承");
  EXPECT_EQ(family_showing(nine, text, 0).toLower(), QString::fromUtf8(kPlainZeroLatinFace).toLower());
  EXPECT_EQ(family_showing(nine, text, 1).toLower(), resolved_face(kSongTi).toLower());
  for (const double points : {5.0, 5.5, 6.0, 7.0, 8.0, 10.5, 12.0}) {
    SCOPED_TRACE(points);
    const FontSpec plain{kSongTi, points, false, true};
    EXPECT_LE(centre_coverage(plain, "0"), 64);
    EXPECT_GE(centre_coverage(plain, "8"), 128);
    EXPECT_GE(centre_coverage(FontSpec{kSongTi, points, false, false}, "0"), 70);
  }
}

}  // namespace
}  // namespace kov::ui
