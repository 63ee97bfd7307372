/*
 * Replaces the style's icons for the bar overflow buttons with icons whose real image is fetched
 * from the base style only when first painted, measured or queried. DeferredBarIconStyle answers
 * the two tool-bar extension pixmaps, when asked without an option, with a QIcon around
 * DeferredIconEngine. Every engine method goes through icon(), which calls the stored maker once
 * and keeps the result in state shared with clones. The maker holds guarded pointers to the base
 * style and the asking widget, so either may be destroyed before first use.
 */
#include "ui/deferred_bar_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace kov::ui {
namespace {

// An icon made by `make` the first time anything asks the icon for its
// pixels, sizes or name; copies share the one made.
class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make)
      : state_(std::make_shared<State>(State{std::move(make), {}, false})) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, scaledPixmap(rect.size() * painter->device()->devicePixelRatio(),
                                           mode, state, painter->device()->devicePixelRatio()));
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // `size` is in device pixels; the icon is asked in logical ones.
    if (!(scale > 1.0)) return pixmap(size, mode, state);
    // Example: a 64x64 device-pixel request at scale 2 asks the icon for 32x32 logical pixels at
    // scale 2.
    return icon().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString iconName() override { return icon().name(); }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("kov_deferred"); }
  // The copy shares state_, so a clone taken before first use still makes the icon only once.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  struct State {
    std::function<QIcon()> make;
    QIcon icon;
    bool made;
  };
  const QIcon& icon() {
    if (!state_->made) {
      state_->icon = state_->make();
      state_->made = true;
      // Clearing the maker releases its captured pointers once the icon exists; made stays true,
      // so it is never called again.
      state_->make = nullptr;
    }
    return state_->icon;
  }
  std::shared_ptr<State> state_;
};

}  // namespace

DeferredBarIconStyle::DeferredBarIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredBarIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                         const QWidget* widget) const {
  const bool bar_overflow =
      icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
  // An option cannot be kept for later: such a request is answered now.
  if (!bar_overflow || option != nullptr) return QProxyStyle::standardIcon(icon, option, widget);
  QPointer<QWidget> asker(const_cast<QWidget*>(widget));
  QPointer<QStyle> base(baseStyle());
  return QIcon(new DeferredIconEngine([base, asker, icon]() -> QIcon {
    // A base style already destroyed yields a null icon instead of a call through a dangling
    // pointer; a destroyed asker is passed as nullptr.
    if (!base) return QIcon();
    return base->standardIcon(icon, nullptr, asker.data());
  }));
}

void defer_bar_icons() { QApplication::setStyle(new DeferredBarIconStyle(QApplication::style())); }

}  // namespace kov::ui
