// The reference windows of the start-up benchmark (startup_benchmark.py):
//   startup_reference_window texts   a bare QMainWindow with the main
//                                    window's menu bar captions, the
//                                    interface's Chinese typeface and the
//                                    Chinese translation of Qt's own texts;
//   startup_reference_window empty   an empty QMainWindow.
// Both have the main window's client size (7905 x 5805 twips), defer the
// bar overflow icons to their first use (ui/deferred_bar_icons.h) and end
// after their first paint when KOV_EXIT_WHEN_PAINTED is set, as the program
// does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>

#include "ui/deferred_bar_icons.h"
#include "ui/exit_when_painted.h"
#include "ui/fonts.h"
#include "ui/qt_translations.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  kov::ui::defer_bar_icons();
  const bool texts = argc > 1 && std::strcmp(argv[1], "texts") == 0;
  if (texts) {
    kov::ui::install_qt_chinese_translation(application);
    kov::ui::use_interface_fonts();
  }
  QMainWindow window;
  if (texts) {
    window.setWindowTitle(QStringLiteral("结构计算软件包 KOV V1.1"));
    for (const char* caption : {"文件[&F]", "板与楼梯[&B]", "柱与基础[&Z]", "梁[&L]", "墙的设计[&Q]"}) {
      window.menuBar()->addMenu(QString::fromUtf8(caption));
    }
    window.menuBar()->addAction(QStringLiteral("帮助[&H]"));
  }
  // 7905 x 5805 twips at 96 dots per inch (15 twips a pixel).
  window.resize(527, 387);
  window.show();
  kov::ui::exit_when_painted_if_asked(window);
  return application.exec();
}
