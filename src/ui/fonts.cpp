#include "ui/fonts.h"

#include <QStringList>

namespace kov::ui {

void register_font_substitutes() {
  const QStringList kai = {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW"),
                           QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
  const QStringList song = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                            QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
  QFont::insertSubstitutions(QString::fromUtf8(kKaiTi), kai);
  QFont::insertSubstitutions(QStringLiteral("KaiTi_GB2312"), kai);
  QFont::insertSubstitutions(QStringLiteral("KaiTi"), kai);
  QFont::insertSubstitutions(QString::fromUtf8(kSongTi), song);
  QFont::insertSubstitutions(QStringLiteral("SimSun"), song);
}

QFont kaiti_font(double points, bool bold) {
  QFont f(QString::fromUtf8(kKaiTi));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QFont songti_font(double points, bool bold) {
  QFont f(QString::fromUtf8(kSongTi));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace kov::ui
