#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>

#include "ui/deferred_bar_icons.h"

namespace kov {
namespace {

// The application's kind of style, counting the icons it is asked for.
class CountingStyle : public QProxyStyle {
 public:
  CountingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    ++asked;
    return QProxyStyle::standardIcon(icon, option, widget);
  }
  mutable int asked = 0;
};

TEST(DeferredBarIcons, TheOverflowIconIsMadeWhenFirstDrawnAndDrawsAsTheStylesOwn) {
  auto* base = new CountingStyle;
  ui::DeferredBarIconStyle style(base);
  for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                           QStyle::SP_ToolBarVerticalExtensionButton}) {
    base->asked = 0;
    const QIcon deferred = style.standardIcon(which);
    const QIcon copy = deferred;  // a copy shares the icon made
    EXPECT_EQ(base->asked, 0);    // a bar that never overflows never reads it
    const QIcon own = base->QProxyStyle::standardIcon(which);
    EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
    EXPECT_FALSE(deferred.isNull());
    for (const int side : {8, 16, 32}) {
      const QSize size(side, side);
      EXPECT_EQ(deferred.actualSize(size), own.actualSize(size)) << side;
      EXPECT_EQ(deferred.pixmap(size).toImage(), own.pixmap(size).toImage()) << side;
      EXPECT_EQ(copy.pixmap(size, QIcon::Disabled).toImage(),
                own.pixmap(size, QIcon::Disabled).toImage())
          << side;
    }
    EXPECT_EQ(base->asked, 1);  // made once
  }
  // Every other icon is the style's own at once.
  base->asked = 0;
  style.standardIcon(QStyle::SP_MessageBoxWarning);
  EXPECT_EQ(base->asked, 1);
}

}  // namespace
}  // namespace kov
