// Times the batch run of a slab data file of 1000 blocks (every shape,
// every concrete grade, strength design, crack-width check and both,
// rectangles over all 81 edge combinations, some by the plastic method:
// tools/benchmarks/slab_batch_data.h), and counts how often it waits for
// the disk (fsync of a file or a folder):
//   - the calculation alone: from the file's bytes through the reader and
//     the engine to the result texts;
//   - the same with the result file written as the designer's saver writes
//     it (created whole by the first block, every later block appended),
//     once with every append flushed on its own and once as one batch
//     (platform/deferred_flush.h);
//   - what the user waits for: "数据文件计算" in the slab window, the data
//     file chosen and the result file named through the window's dialogs
//     (answered by the benchmark), every block shown in the window,
//     calculated and saved.
// The result files go to a new folder under the system's temporary folder,
// or under the folder given (to measure another disk: a spinning disk or a
// USB stick waits 10 to 100 ms per flush).  Run it from a release build,
// with any Qt platform (offscreen will do):
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target slab_batch_benchmark
//   QT_QPA_PLATFORM=offscreen build/release/slab_batch_benchmark [repetitions] [folder]
// The batch is to take well under 1 s for the 1000 blocks, and to wait for
// the disk a fixed number of times whatever the number of blocks.
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "own_runtime_folder.h"
#include "benchmark_timing.h"
#include "slab_batch_data.h"
#include "platform/deferred_flush.h"
#include "platform/file_write.h"
#include "platform/gbk_text_file.h"
#include "slab/slab_batch.h"
#include "slab/slab_choices.h"
#include "slab/slab_form.h"
#include "ui/app_context.h"
#include "ui/file_names.h"
#include "ui/printer_access.h"
#include "ui/process_launcher.h"
#include "ui/prompt_service.h"

namespace {

constexpr int kBlocks = 1000;

// The user of the window: chooses the data file to open and the result
// file to save into, and answers every message with OK (counted: a run of
// this file shows none).
class BatchUser : public kov::ui::PromptService {
 public:
  BatchUser(std::string data, std::string result) : data_(std::move(data)), result_(std::move(result)) {}
  kov::ui::Answer message(const QString& text, int, const QString&) override {
    std::fprintf(stderr, "message: %s\n", text.toStdString().c_str());
    ++messages;
    return kov::ui::Answer::Ok;
  }
  QString input(const QString&, const QString&, const QString&) override { return {}; }
  kov::ui::FileDialogResult file_dialog(const kov::ui::FileDialogRequest& request) override {
    kov::ui::FileDialogResult r;
    r.cancelled = false;
    r.file_name = kov::ui::path_text(request.kind == kov::ui::FileDialogKind::Open ? data_ : result_);
    return r;
  }
  bool printer_setup(QPrinter&) override { return false; }
  void show_modal(QDialog&) override {}
  int messages = 0;

 private:
  std::string data_, result_;
};

struct Figure {
  kov::benchmarks::Timing time;
  unsigned long long files = 0, folders = 0;  // flushes of one run
};

template <class Run>
Figure measure(int repetitions, Run&& run) {
  Figure f;
  const kov::FileFlushCount before = kov::file_flush_count();
  f.time = kov::benchmarks::time_runs(repetitions, run);
  const kov::FileFlushCount after = kov::file_flush_count();
  f.files = (after.files - before.files) / static_cast<unsigned long long>(repetitions);
  f.folders = (after.folders - before.folders) / static_cast<unsigned long long>(repetitions);
  return f;
}

void print(const char* what, const Figure& f) {
  std::printf("  %-58s %9.2f ms (median %9.2f, best %9.2f), %5llu flushes (%llu of files, %llu of folders)\n", what,
              f.time.mean_ms, f.time.median_ms, f.time.best_ms, f.files + f.folders, f.files, f.folders);
}

// The result texts of the data file, as the batch computes them.
std::vector<std::string> calculate_all(const std::string& bytes) {
  const kov::slab::SlabBatchRead read = kov::slab::read_slab_data_file(bytes, kov::slab::default_slab_input());
  if (read.bad_line || read.blocks.size() != kBlocks) {
    std::fprintf(stderr, "the data file did not read (line %d)\n", read.bad_line ? *read.bad_line : 0);
    std::exit(1);
  }
  std::vector<std::string> texts;
  kov::slab::SlabState state;
  for (const kov::slab::SlabBatchBlock& block : read.blocks) {
    const kov::slab::SlabBatchResult r = kov::slab::calculate_batch_block(block.input, state);
    if (!r.saved) {
      std::fprintf(stderr, "block ending on line %d was refused\n", block.last_line);
      std::exit(1);
    }
    texts.push_back(r.text);
  }
  return texts;
}

// The texts saved as the saver saves them: the first creates the file, every
// later one is appended by a writer of its own.
void save_all(const std::vector<std::string>& texts, const std::string& file) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    kov::GbkTextWriter w;
    if (!w.open(file, i == 0 ? kov::GbkTextWriter::Mode::Create : kov::GbkTextWriter::Mode::Append) ||
        !w.print_line(texts[i]) || !w.close()) {
      std::fprintf(stderr, "%s could not be written\n", file.c_str());
      std::exit(1);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const kov::benchmarks::OwnRuntimeFolder runtime_folder;
  QApplication application(argc, argv);
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  namespace fs = std::filesystem;
  const fs::path base = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path();
  const fs::path folder = base / ("kov-slab-batch-" + std::to_string(::getpid()));
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "%s: %s\n", folder.string().c_str(), error.message().c_str());
    return 1;
  }

  const std::string bytes = kov::benchmarks::slab_batch_data_file(kBlocks);
  const std::string data = (folder / "slabs.txt").string();
  if (!kov::write_file_bytes(data, bytes)) return 1;
  const std::string result = (folder / "slabs.out").string();

  std::vector<std::string> texts;
  const Figure calculation = measure(repetitions, [&] { texts = calculate_all(bytes); });
  std::size_t reports = 0;
  for (const std::string& t : texts) reports += t.find("对不起") == std::string::npos;

  const Figure flushed_each = measure(repetitions, [&] {
    texts = calculate_all(bytes);
    save_all(texts, result);
  });
  const Figure flushed_once = measure(repetitions, [&] {
    texts = calculate_all(bytes);
    kov::DeferredFlush run;
    save_all(texts, result);
    if (!run.finish()) std::exit(1);
  });

  BatchUser user(data, (folder / "window.out").string());
  kov::ui::SystemPrinterAccess printers;
  kov::ui::SystemProcessLauncher launcher;
  kov::ui::AppContext app(user, printers, launcher);
  kov::slab::slab_form form(app);
  form.show();
  const Figure window = measure(repetitions, [&] { form.Command1()->click(); });
  const auto length = fs::file_size(folder / "window.out", error);

  std::printf("%d slab blocks (%zu reports, %zu edge-code messages), result files in %s, %d repetitions:\n",
              kBlocks, reports, texts.size() - reports, folder.string().c_str(), repetitions);
  print("calculation alone", calculation);
  print("calculation and saves, every append flushed", flushed_each);
  print("calculation and saves as one batch", flushed_once);
  print("the slab window's data-file run into a result file", window);
  std::printf("  window result file %llu bytes, %d messages shown\n", static_cast<unsigned long long>(length),
              user.messages);
  fs::remove_all(folder, error);
  return user.messages == 0 ? 0 : 1;
}
