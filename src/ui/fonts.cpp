#include "ui/fonts.h"

#include <QApplication>
#include <QStringList>

namespace kov::ui {

namespace {

const QStringList& kai_names() {
  static const QStringList names = {QString::fromUtf8(kKaiTi), QStringLiteral("KaiTi_GB2312"),
                                    QStringLiteral("KaiTi")};
  return names;
}

void register_font_substitutes() {
  const QStringList kai = {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW"),
                           QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
  const QStringList song = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                            QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
  for (const QString& name : kai_names()) QFont::insertSubstitutions(name, kai);
  QFont::insertSubstitutions(QString::fromUtf8(kSongTi), song);
  QFont::insertSubstitutions(QStringLiteral("SimSun"), song);
}

// The font of `face` whose Latin letters come from `latin`.
QFont font_with_latin(const char* latin, ChineseFace face, double points, bool bold) {
  QFont f;
  f.setFamilies({QString::fromUtf8(latin), QString::fromUtf8(face == ChineseFace::kai ? kKaiTi : kSongTi)});
  // The toolkit caches a font by its first family, size and style, not by
  // the families behind it: a SongTi font of the same size as a KaiTi font
  // met first would show its Chinese in KaiTi.  The style strategy, which
  // changes nothing here (every face is an outline face), keeps the two
  // apart in that cache.
  f.setStyleStrategy(face == ChineseFace::kai ? QFont::PreferDefault : QFont::PreferOutline);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace

void use_interface_fonts() {
  register_font_substitutes();
  QApplication::setFont(kaiti_font(10.5));
}

QFont interface_font(ChineseFace face, double points, bool bold) {
  return font_with_latin(kLatinFace, face, points, bold);
}

QFont plain_zero_font(ChineseFace face, double points, bool bold) {
  return font_with_latin(kPlainZeroLatinFace, face, points, bold);
}

QFont report_font(ChineseFace face, double points) { return font_with_latin(kReportLatinFace, face, points, false); }

QFont kaiti_font(double points, bool bold) { return interface_font(ChineseFace::kai, points, bold); }

QFont songti_font(double points, bool bold) { return interface_font(ChineseFace::song, points, bold); }

ChineseFace chinese_face_named(const QString& name) {
  return kai_names().contains(name, Qt::CaseInsensitive) ? ChineseFace::kai : ChineseFace::song;
}

}  // namespace kov::ui
