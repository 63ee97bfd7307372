/*
 * Passes the program and its argument list to QProcess::startDetached and returns whether it
 * started.
 */
#include "ui/process_launcher.h"

#include <QProcess>

namespace kov::ui {

bool SystemProcessLauncher::start_detached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

}  // namespace kov::ui
