// A timing program that starts the toolkit gives it a runtime folder of its
// own, removed when the program ends: without XDG_RUNTIME_DIR the toolkit
// makes /tmp/runtime-<user> (under TMPDIR) and leaves it behind.  Made
// before the application object, which reads the variable.
#pragma once

#include <QTemporaryDir>
#include <optional>

namespace kov::benchmarks {

class OwnRuntimeFolder {
 public:
  OwnRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    folder_.emplace();
    if (folder_->isValid()) qputenv("XDG_RUNTIME_DIR", folder_->path().toLocal8Bit());
  }
  OwnRuntimeFolder(const OwnRuntimeFolder&) = delete;
  OwnRuntimeFolder& operator=(const OwnRuntimeFolder&) = delete;

 private:
  std::optional<QTemporaryDir> folder_;
};

}  // namespace kov::benchmarks
