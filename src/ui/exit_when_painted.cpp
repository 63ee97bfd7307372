#include "ui/exit_when_painted.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace kov::ui {
namespace {

// Watches every widget's paint events; the first one that belongs to the
// window starts the end.  A window is painted in one pass (the window and
// its children, then the pixels flushed to the window system), so the end
// waits for the event loop to come back, makes sure the window system has
// received everything, and then ends the process where it stands, so that
// tearing the windows down is not timed.
class ExitAfterFirstPaint : public QObject {
 public:
  explicit ExitAfterFirstPaint(QWidget& window) : QObject(&window), window_(&window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() && window_ &&
        static_cast<QWidget*>(watched)->window() == window_) {
      painted_ = true;
      QTimer::singleShot(0, [] {
        QGuiApplication::sync();
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  bool painted_ = false;
};

}  // namespace

bool exit_when_painted_if_asked(QWidget& window) {
  if (qEnvironmentVariableIsEmpty("KOV_EXIT_WHEN_PAINTED")) return false;
  qApp->installEventFilter(new ExitAfterFirstPaint(window));
  return true;
}

}  // namespace kov::ui
