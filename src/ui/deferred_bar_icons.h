// The overflow buttons of menu bars and tool bars (the "»" shown when a bar
// is too narrow for its items) get their standard icon when the icon is
// first drawn or measured, not when the bar is made.  Reading a style's
// icon file makes the toolkit load every image-format plugin to identify
// the file, and every window with a menu bar would pay for it at start-up
// although its bar never overflows.  The icon drawn is the style's own.
#pragma once

#include <QProxyStyle>

namespace kov::ui {

class DeferredBarIconStyle : public QProxyStyle {
 public:
  // Wraps `base` (taking ownership, as QProxyStyle does).
  explicit DeferredBarIconStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Wraps the application's style in a DeferredBarIconStyle.  Call once, after
// the application object exists and before any window is made.
void defer_bar_icons();

}  // namespace kov::ui
