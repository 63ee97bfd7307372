#include "ui/window_placement.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kov::ui {
namespace {

constexpr int kFrameWaitStepMs = 40;
constexpr int kFrameWaitSteps = 25;  // one second at most

// Places the frame of a shown window at its corner.  The window system
// reports the frame's size only some time after the window is shown (the
// window manager first wraps the window in its frame); until then the
// toolkit knows the contents' position alone.  So the placement waits, a
// limited number of short steps, for a frame to appear, then moves the
// window by it.  Without a window manager there is no frame, and the
// contents are already where the frame would be.
class FramePlacement : public QObject {
 public:
  static constexpr const char* kName = "kov_frame_placement";

  FramePlacement(QWidget& window, QPoint frame_top_left)
      : QObject(&window), window_(window), frame_top_left_(frame_top_left) {
    setObjectName(QString::fromLatin1(kName));
    timer_.setInterval(kFrameWaitStepMs);
    connect(&timer_, &QTimer::timeout, this, &FramePlacement::step);
    if (window.isVisible()) {
      timer_.start();
    } else {
      window.installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      window_.removeEventFilter(this);
      timer_.start();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void step() {
    const bool framed = window_.frameGeometry().topLeft() != window_.geometry().topLeft();
    if (framed || ++steps_ >= kFrameWaitSteps) {
      timer_.stop();
      // move() of a shown window places its frame, once the frame is known.
      if (framed && window_.pos() != frame_top_left_) window_.move(frame_top_left_);
      deleteLater();
    }
  }

  QWidget& window_;
  QPoint frame_top_left_;
  QTimer timer_;
  int steps_ = 0;
};

}  // namespace

void place_window_frame(QWidget& window, QPoint frame_top_left) {
  // Meanwhile the toolkit's own position: the contents at the corner.
  window.move(frame_top_left);
  // A later placement replaces one still waiting.
  const QString name = QString::fromLatin1(FramePlacement::kName);
  for (QObject* pending : window.findChildren<QObject*>(name, Qt::FindDirectChildrenOnly)) delete pending;
  new FramePlacement(window, frame_top_left);
}

}  // namespace kov::ui
