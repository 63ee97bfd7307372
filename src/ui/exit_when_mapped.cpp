#include "ui/exit_when_mapped.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

namespace kov::ui {
namespace {

class ExitOnExpose : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      // Nothing is left to save or flush: the probe ends the process where
      // it stands, so that tearing the windows down is not timed.
      std::_Exit(0);
    }
    return false;
  }
};

}  // namespace

bool exit_when_mapped_if_asked(QWidget& window) {
  if (qEnvironmentVariableIsEmpty("KOV_EXIT_WHEN_MAPPED")) return false;
  QWindow* handle = window.windowHandle();
  if (!handle) return false;
  handle->installEventFilter(new ExitOnExpose(handle));
  return true;
}

}  // namespace kov::ui
