// Times the spiral stair window at the largest stair it accepts: a helix of
// 720 degrees (n = 480) with both straight parts and two columns.  Two figures: Calculate
// with its page view (the calculation and the N diagram painted into the
// page view's picture), and a full redraw of the sheet of six diagrams.
// Run it from a release build, with any Qt platform (offscreen will do):
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/release --target spiral_stair_window_benchmark
//   QT_QPA_PLATFORM=offscreen build/release/spiral_stair_window_benchmark [repetitions]
// The window expects each under 16 ms.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "own_runtime_folder.h"
#include "stair/luoxuan_form.h"
#include "ui/app_context.h"
#include "ui/fonts.h"
#include "ui/printer_access.h"
#include "ui/process_launcher.h"
#include "ui/prompt_service.h"

int main(int argc, char** argv) {
  const kov::benchmarks::OwnRuntimeFolder runtime_folder;
  QApplication application(argc, argv);
  kov::ui::use_interface_fonts();
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 50;
  kov::ui::QtPromptService prompts;
  kov::ui::SystemPrinterAccess printers;
  kov::ui::SystemProcessLauncher launcher;
  kov::ui::AppContext app(prompts, printers, launcher);
  kov::stair::luoxuan_form form(app);
  form.box("tb_alfa")->setText(QStringLiteral("720"));
  form.box("Tb_H")->setText(QStringLiteral("7200"));
  // Two columns, at 240 and 480 degrees from B.
  form.list("Com_Zhu_Num")->setCurrentIndex(2);
  form.Com_Zhu_Num_Click();

  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  for (int i = 0; i < repetitions; ++i) {
    const kov::design::Outcome r = form.calculate();
    if (!r.calculated()) {
      std::fprintf(stderr, "calculation refused: %s\n", r.messages.empty() ? "" : r.messages.back().text.c_str());
      return 1;
    }
  }
  const auto t1 = Clock::now();
  for (int i = 0; i < repetitions; ++i) form.Draw_Figle();
  const auto t2 = Clock::now();
  const std::chrono::duration<double, std::milli> calc = t1 - t0, sheet = t2 - t1;
  std::printf("n = %d: Calculate with its page view %.3f ms, sheet redraw %.3f ms (%d repetitions)\n", form.Arc_N(),
              calc.count() / repetitions, sheet.count() / repetitions, repetitions);
  return 0;
}
