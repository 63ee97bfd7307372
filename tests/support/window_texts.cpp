#include "support/window_texts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>

namespace kov::test {
namespace {

// A button's text as drawn: "&&" shows "&", a single "&" marks the access key.
QString drawn_text(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

std::string describe(const QWidget* w, const QString& text) {
  const char* kind = w->metaObject()->className();
  return std::string(kind) + " " + w->objectName().toStdString() + " '" + text.toStdString() + "'";
}

std::string sizes(QSize need, QSize has) {
  return " needs " + std::to_string(need.width()) + " x " + std::to_string(need.height()) + " px, has " +
         std::to_string(has.width()) + " x " + std::to_string(has.height());
}

// Qt's own widgets inside a control (a list's box, a tab control's pages
// holder, scroll bars) are checked as part of the control.
bool internal(const QWidget* w) {
  if (w->objectName().startsWith(QStringLiteral("qt_"))) return true;
  const QWidget* p = w->parentWidget();
  return p != nullptr && (qobject_cast<const QComboBox*>(p) || qobject_cast<const QTabBar*>(p) ||
                          qobject_cast<const QAbstractScrollArea*>(p));
}

// A text's line is cut when the control is lower than the line by more than
// the line's leading and the blank above the tallest glyph.
constexpr int kHeightSlack = 3;

// The columns a one-line text inks when set from x = 0 (drawn once and
// read back: the toolkit's bounding rectangles round outwards by a pixel).
struct Ink {
  int first = 0, last = -1;
};
Ink ink_of(const QFont& font, const QString& text) {
  static std::map<std::pair<QString, QString>, Ink> known;
  const auto key = std::make_pair(font.key(), text);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  const QFontMetrics fm(font);
  constexpr int kMargin = 20;
  QImage image(fm.horizontalAdvance(text) + 2 * kMargin, fm.height() + 2 * kMargin, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(kMargin, kMargin + fm.ascent(), text);
  }
  Ink ink{image.width(), -1};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 200) {
        ink.first = std::min(ink.first, x - kMargin);
        ink.last = std::max(ink.last, x - kMargin);
      }
    }
  }
  if (ink.last < 0) ink = Ink{};
  known.emplace(key, ink);
  return ink;
}

// Whether the ink of a one-line text, set in a room `room` pixels wide with
// `alignment`, stays inside the room.  The text's advance may reach a pixel
// or two past the room where its first or last glyph keeps a blank at its
// side: that blank is not cut.
struct InkFit {
  bool fits;
  int need;  // the room the ink needs with this alignment
};
InkFit ink_fit(const QFont& font, const QString& text, int room, Qt::Alignment alignment) {
  const int advance = QFontMetrics(font).horizontalAdvance(text);
  const Ink ink = ink_of(font, text);
  int x0 = 0;
  if (alignment & Qt::AlignRight) x0 = room - advance;
  else if (alignment & Qt::AlignHCenter) x0 = (room - advance) / 2;
  const int left = x0 + ink.first, right = x0 + ink.last;
  const int need = alignment & Qt::AlignRight ? advance - ink.first
                   : alignment & Qt::AlignHCenter ? advance : ink.last + 1;
  return {left >= 0 && right < room, need};
}

std::string widths(int need, int has) { return " needs " + std::to_string(need) + " px, has " + std::to_string(has); }

QString text_of(const QWidget* w);

bool one_line_text(const QLabel* l) {
  return !l->text().isEmpty() && l->pixmap().isNull() && !l->wordWrap() && !l->text().contains(u'\n') &&
         l->textFormat() != Qt::RichText && !(l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// Where a one-line label inks its text, in its parent's coordinates.
QRect label_ink(const QLabel* l) {
  const QRect room = l->contentsRect().adjusted(l->margin(), 0, -l->margin(), 0);
  const QFontMetrics fm(l->font());
  const int advance = fm.horizontalAdvance(l->text());
  const Qt::Alignment a = l->alignment();
  int x0 = 0;
  if (a & Qt::AlignRight) x0 = room.width() - advance;
  else if (a & Qt::AlignHCenter) x0 = (room.width() - advance) / 2;
  int y0 = (room.height() - fm.height()) / 2;
  if (a & Qt::AlignTop) y0 = 0;
  else if (a & Qt::AlignBottom) y0 = room.height() - fm.height();
  const Ink ink = ink_of(l->font(), l->text());
  return QRect(l->x() + room.left() + x0 + ink.first, l->y() + room.top() + y0, ink.last - ink.first + 1, fm.height());
}

// A control that stands over a label's text hides part of it.
void check_covered(const QLabel* l, std::vector<std::string>& out) {
  if (!one_line_text(l) || l->parentWidget() == nullptr) return;
  const QRect ink = label_ink(l);
  for (const QObject* o : l->parentWidget()->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w == nullptr || w == l || !w->isVisible() || internal(w)) continue;
    QRect other;
    if (const auto* ol = qobject_cast<const QLabel*>(w)) {
      if (!one_line_text(ol)) continue;
      other = label_ink(ol);
    } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractButton*>(w)) {
      other = w->geometry();
    } else {
      continue;
    }
    if (ink.intersects(other)) {
      out.push_back(describe(l, l->text()) + " is covered by " + describe(w, text_of(w)));
    }
  }
}

void check_label(const QLabel* l, std::vector<std::string>& out) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return;
  if (l->wordWrap()) {
    const int need = l->heightForWidth(l->width());
    if (need > l->height() + kHeightSlack) {
      out.push_back(describe(l, l->text()) + sizes({l->width(), need}, l->size()));
    }
    return;
  }
  const QSize need = l->sizeHint();
  if (need.height() > l->height() + kHeightSlack) {
    out.push_back(describe(l, l->text()) + sizes(need, l->size()));
    return;
  }
  const bool one_line = !l->text().contains(u'\n') && l->textFormat() != Qt::RichText &&
                        !(l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
  if (!one_line) {
    if (need.width() > l->width()) out.push_back(describe(l, l->text()) + sizes(need, l->size()));
    return;
  }
  const QRect room = l->contentsRect().adjusted(l->margin(), 0, -l->margin(), 0);
  const InkFit fit = ink_fit(l->font(), l->text(), room.width(), l->alignment());
  if (!fit.fits) out.push_back(describe(l, l->text()) + widths(fit.need, room.width()));
}

void check_button(const QAbstractButton* b, std::vector<std::string>& out) {
  if (b->text().isEmpty()) return;
  const QString text = drawn_text(b->text());
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  if (const auto* push = qobject_cast<const QPushButton*>(b)) {
    opt.features = push->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    const InkFit fit = ink_fit(b->font(), text, contents.width(), Qt::AlignHCenter);
    if (!fit.fits || b->fontMetrics().height() > contents.height() + kHeightSlack) {
      out.push_back(describe(b, text) + widths(fit.need, contents.width()));
    }
    return;
  }
  // A check box or an option button: the text stands left-aligned after the
  // box, up to the control's right edge.
  const QStyle::SubElement element =
      qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
  const QRect contents = b->style()->subElementRect(element, &opt, b);
  const int room = b->width() - contents.left();
  const InkFit fit = ink_fit(b->font(), text, room, Qt::AlignLeft);
  if (!fit.fits || b->fontMetrics().height() > b->height() + kHeightSlack) {
    out.push_back(describe(b, text) + widths(fit.need, room));
  }
}

// The title's place, which the style sizes to the title, lies inside the frame.
void check_group(const QGroupBox* g, std::vector<std::string>& out) {
  if (g->title().isEmpty()) return;
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.textAlignment = g->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  if (label.left() < 0 || label.right() >= g->width()) {
    out.push_back(describe(g, g->title()) + sizes(label.size(), g->size()));
  }
}

// A widget whose controls are laid out is at least as large as the layout
// needs; a smaller one squeezes them below their own least sizes.
void check_layout(const QWidget* w, std::vector<std::string>& out) {
  const QLayout* layout = w->layout();
  if (layout == nullptr) return;
  const QSize least = layout->totalMinimumSize();
  const int height = layout->hasHeightForWidth() ? std::max(least.height(), layout->totalHeightForWidth(w->width()))
                                                 : least.height();
  if (least.width() > w->width() || height > w->height() + kHeightSlack) {
    out.push_back(describe(w, QString()) + " lays out controls that" + sizes({least.width(), height}, w->size()));
  }
}

// Every item of a list shows whole in the closed list.
void check_combo(const QComboBox* c, std::vector<std::string>& out) {
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  opt.frame = c->hasFrame();
  opt.subControls = QStyle::SC_All;
  const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
  // The closed list draws its text from one pixel inside the field.
  const int room = field.width() - 1;
  for (int i = 0; i < c->count(); ++i) {
    const InkFit fit = ink_fit(c->font(), c->itemText(i), room, Qt::AlignLeft);
    if (!fit.fits) out.push_back(describe(c, c->itemText(i)) + widths(fit.need, room));
  }
}

// The text a box holds when the window opens shows whole.
void check_box(const QLineEdit* e, std::vector<std::string>& out) {
  if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return;
  const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
  const QMargins m = e->textMargins();
  // The box keeps two pixels each side of its text.
  const int room = e->contentsRect().width() - 2 * frame - m.left() - m.right() - 4;
  const InkFit fit = ink_fit(e->font(), e->text(), room, e->alignment());
  if (!fit.fits) out.push_back(describe(e, e->text()) + widths(fit.need, room));
}

// A tab control shows every page's caption without scrolling its tabs.
void check_tabs(const QTabWidget* t, std::vector<std::string>& out) {
  const QTabBar* bar = t->tabBar();
  for (int i = 0; i < bar->count(); ++i) {
    const QRect r = bar->tabRect(i);
    if (r.left() < 0 || r.right() >= bar->width()) {
      out.push_back(describe(t, bar->tabText(i)) + " tab outside the tab bar");
    }
  }
}

// A control that reaches past the widget holding it is cut by it (the
// contents of a scrolled area excepted).
void check_inside_parent(const QWidget* w, std::vector<std::string>& out, const QString& text) {
  const QWidget* p = w->parentWidget();
  if (p == nullptr || w->isWindow()) return;
  if (p->objectName() == QStringLiteral("qt_scrollarea_viewport")) return;
  if (!p->rect().contains(w->geometry())) {
    const QRect g = w->geometry();
    out.push_back(describe(w, text) + " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " size " +
                  std::to_string(g.width()) + " x " + std::to_string(g.height()) + " reaches past " +
                  p->metaObject()->className() + " " + p->objectName().toStdString() + " of " +
                  std::to_string(p->width()) + " x " + std::to_string(p->height()));
  }
}

QString text_of(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return drawn_text(b->text());
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  return {};
}

void check_shown(QWidget& root, std::set<std::string>& found) {
  std::vector<std::string> out;
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    if (!w->isVisible() || internal(w)) continue;
    const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                         qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QLineEdit*>(w);
    if (control && w != &root) check_inside_parent(w, out, text_of(w));
    check_layout(w, out);
    if (auto* l = qobject_cast<QLabel*>(w)) {
      check_label(l, out);
      check_covered(l, out);
    }
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) check_button(b, out);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) check_group(g, out);
    else if (auto* c = qobject_cast<QComboBox*>(w)) check_combo(c, out);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) check_box(e, out);
    else if (auto* t = qobject_cast<QTabWidget*>(w)) check_tabs(t, out);
  }
  found.insert(out.begin(), out.end());
}

}  // namespace

std::vector<std::string> clipped_texts(QWidget& root) {
  std::set<std::string> found;
  QApplication::processEvents();
  check_shown(root, found);
  for (QTabWidget* tabs : root.findChildren<QTabWidget*>()) {
    const int current = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QApplication::processEvents();
      check_shown(*tabs->widget(i), found);
    }
    tabs->setCurrentIndex(current);
  }
  return {found.begin(), found.end()};
}

void expect_texts_whole(QWidget& root, const QString& name) {
  std::string lines;
  for (const std::string& l : clipped_texts(root)) lines += "\n  " + l;
  EXPECT_TRUE(lines.empty()) << name.toStdString() << lines;
  keep_page_screenshots(root, name);
}

void keep_page_screenshots(QWidget& root, const QString& name) {
  if (qEnvironmentVariableIsEmpty("KOV_SCREENSHOT_DIR")) return;
  auto* tabs = root.findChild<QTabWidget*>();
  if (tabs == nullptr) {
    keep_screenshot(root, name);
    return;
  }
  const int current = tabs->currentIndex();
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    keep_screenshot(root, name + QStringLiteral("_page%1").arg(i));
  }
  tabs->setCurrentIndex(current);
}

}  // namespace kov::test
