// Starts another program without waiting for it and without keeping a link.
#pragma once

#include <QString>
#include <QStringList>

namespace kov::ui {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Every argument reaches the program as one argument, blanks included.
  virtual bool start_detached(const QString& program, const QStringList& arguments) = 0;
};

class SystemProcessLauncher : public ProcessLauncher {
 public:
  bool start_detached(const QString& program, const QStringList& arguments) override;
};

}  // namespace kov::ui
