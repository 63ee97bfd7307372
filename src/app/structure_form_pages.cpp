/*
 * Builds the contents of information pages 1 to 7 from the parsed page data and draws their ruled
 * tables. build_information_page lays out the heading, sections, texts and tables with nested box
 * layouts. It then adds the page-turn label and the return button for that page number and wires
 * them to the actions the main window passes in. RuledTableWidget sizes columns from the widest
 * single-column cell texts, widens the columns under a spanning cell that needs more room, and
 * paints each cell as its own box. focus_first_control picks the control that gets the focus when
 * a page appears.
 */
#include "app/structure_form_pages.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/twips.h"

namespace kov {
namespace {

using ui::twips_to_px;

// Type sizes of the pages, points.
constexpr double kHeadingPoints = 16;
constexpr double kSideHeadingPoints = 10;
constexpr double kTextPoints = 9.5;
constexpr double kTablePoints = 9;

void place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// Converts with the string's own size, so no terminating null is needed.
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Return, the keypad's Enter and Space all count as a press.
bool presses(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
         key->key() == Qt::Key_Space;
}

// "下页" and "上页": a label that turns the page when it is clicked, or when
// Enter or Space is pressed while it has the focus.
class PageTurnLabel : public QLabel {
 public:
  PageTurnLabel(const QString& text, QWidget* parent, std::function<void()> on_click)
      : QLabel(text, parent), on_click_(std::move(on_click)) {
    setCursor(Qt::PointingHandCursor);
    // StrongFocus lets both Tab and a click give the label the focus, so pages can be turned from
    // the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    setAlignment(Qt::AlignCenter);
    // The transparent border takes the same room as the dotted focus border, so the text does not
    // move when the label gains the focus.
    setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 255); border: 1px solid transparent; }"
                                 "QLabel:focus { border: 1px dotted rgb(0, 0, 255); }"));
  }

 protected:
  // Fires on the release of any mouse button.
  void mouseReleaseEvent(QMouseEvent*) override { on_click_(); }
  void keyPressEvent(QKeyEvent* event) override {
    if (presses(event)) {
      on_click_();
      return;
    }
    QLabel::keyPressEvent(event);
  }

 private:
  std::function<void()> on_click_;
};

// "返回主菜单": a button that Enter presses as well as Space.
class PageButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  // Space still goes through QPushButton's own handling.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

// A line with a small prime set above the blank after its first "A", so
// that "A s/As" reads as A′s/As.
class PrimedLine : public QWidget {
 public:
  PrimedLine(const QString& text, const QFont& font, QWidget* parent)
      : QWidget(parent), text_(text) {
    setFont(font);
    setObjectName(QStringLiteral("primed"));
    // The text is drawn by hand, so the accessible name is what carries it to readers and tests.
    setAccessibleName(text);
  }
  QString text() const { return text_; }
  QSize sizeHint() const override {
    const QFontMetrics m(font());
    // Leaves 2 px of room on each side of the text.
    return {m.horizontalAdvance(text_) + 4, m.height() + 4};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    const QFontMetricsF m(font());
    // A 2 px top margin, plus the ascent, plus 2 px more: with an ascent of 12 the baseline is at
    // y 16.
    const double baseline = 2 + m.ascent() + 2;
    p.drawText(QPointF(0, baseline), text_);
    // Only the first "A " counts; a text without one is drawn plain.
    const int a = text_.indexOf(QStringLiteral("A "));
    if (a < 0) return;
    // For "A s/As", a is 0 and blank_left is the width of "A". The prime is centred half a blank
    // further on, in a font 0.8 times the size, raised by 0.45 of the ascent.
    const double blank_left = m.horizontalAdvance(text_.left(a + 1));
    const double blank_mid = blank_left + m.horizontalAdvance(u' ') / 2;
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.8);
    p.setFont(small);
    const QFontMetricsF sm(small);
    p.drawText(QPointF(blank_mid - sm.horizontalAdvance(u'\'') / 2, baseline - m.ascent() * 0.45),
               QStringLiteral("'"));
  }

 private:
  QString text_;
};

QLabel* text_label(const app::PageText& t, QWidget* parent) {
  auto* l = new QLabel(qs(t.text), parent);
  // Plain text, so the page's strings are never read as rich text.
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setFont(ui::kaiti_font(kTextPoints));
  if (t.style == app::PageText::Style::Caption) l->setAlignment(Qt::AlignHCenter);
  return l;
}

QWidget* page_text(const app::PageText& t, QWidget* parent) {
  if (t.style == app::PageText::Style::Primed) {
    return new PrimedLine(qs(t.text), ui::kaiti_font(kTextPoints), parent);
  }
  return text_label(t, parent);
}

QWidget* table_widget(const app::RuledTable& t, QWidget* parent) {
  return new RuledTableWidget(t, ui::kaiti_font(kTablePoints), parent);
}

// A side heading: written across, or one character wide so that its
// characters stand one under the other.
QLabel* side_heading(const app::PageSection& s, QWidget* parent) {
  QString text = qs(s.side_heading);
  if (!s.across) {
    QStringList chars;
    for (const QChar c : text) chars << QString(c);
    text = chars.join(u'\n');
  }
  auto* l = new QLabel(text, parent);
  l->setObjectName(QStringLiteral("side_heading"));
  l->setFont(ui::kaiti_font(kSideHeadingPoints, true));
  l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (s.across) {
    // Across headings take a fixed 1350 twips; the others are one character wide plus 4 px.
    l->setFixedWidth(twips_to_px(1350));
  } else {
    l->setFixedWidth(QFontMetrics(l->font()).horizontalAdvance(QChar(0x4E2D)) + 4);
  }
  return l;
}

void build_contents(const app::InformationPage& info, QWidget* page) {
  auto* content = new QWidget(page);
  content->setObjectName(QStringLiteral("contents"));
  // The content area ends at 4960 twips, leaving the bottom of the page to the return button
  // placed at 5000.
  place(content, 120, 60, 7360, 4900);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(twips_to_px(60));
  if (!info.heading.empty()) {
    auto* heading = new QLabel(qs(info.heading), content);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setFont(ui::kaiti_font(kHeadingPoints, true));
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    auto* rule = new QFrame(content);
    rule->setObjectName(QStringLiteral("heading_rule"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    column->addWidget(rule);
  } else {
    // Room for "上页" at the top right corner.
    column->addSpacing(twips_to_px(400));
  }
  for (const app::PageSection& s : info.sections) {
    auto* row = new QHBoxLayout;
    row->setSpacing(twips_to_px(120));
    // A section without a side heading lets its body take the whole row.
    if (!s.side_heading.empty()) row->addWidget(side_heading(s, content));
    auto* body = new QVBoxLayout;
    body->setSpacing(twips_to_px(40));
    for (const app::PageBlock& b : s.blocks) {
      switch (b.kind) {
        case app::PageBlock::Kind::Text: body->addWidget(page_text(b.text, content)); break;
        case app::PageBlock::Kind::Table:
          body->addWidget(table_widget(b.table, content), 0, Qt::AlignHCenter);
          break;
        case app::PageBlock::Kind::Beside: {
          auto* pair = new QHBoxLayout;
          pair->setSpacing(twips_to_px(200));
          auto* narrow = new QVBoxLayout;
          narrow->setSpacing(twips_to_px(40));
          auto* narrow_box = new QWidget(content);
          narrow_box->setLayout(narrow);
          narrow->setContentsMargins(0, 0, 0, 0);
          // The narrow column is 2600 twips wide. The table sits at the top to its right, and the
          // trailing stretch keeps both to the left.
          narrow_box->setFixedWidth(twips_to_px(2600));
          for (const app::PageText& t : b.beside) narrow->addWidget(page_text(t, narrow_box));
          narrow->addStretch(1);
          pair->addWidget(narrow_box);
          pair->addWidget(table_widget(b.table, content), 0, Qt::AlignTop);
          pair->addStretch(1);
          body->addLayout(pair);
          break;
        }
      }
    }
    body->addStretch(1);  // a tall side heading leaves room below the texts
    row->addLayout(body, 1);
    column->addLayout(row);
  }
  column->addStretch(1);
}

}  // namespace

// ---------------------------------------------------------------------------
RuledTableWidget::RuledTableWidget(const app::RuledTable& table, const QFont& font,
                                   QWidget* parent)
    : QWidget(parent), table_(table) {
  setObjectName(QStringLiteral("ruled_table"));
  setFont(font);
  // The fixed size policy, together with a minimumSizeHint equal to sizeHint, keeps layouts from
  // stretching or squeezing the table.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

std::vector<double> RuledTableWidget::column_widths() const {
  const QFontMetricsF m(font());
  const double pad = m.horizontalAdvance(QChar(0x4E2D));  // one character of room
  // Every column starts with one character of room, so a column without any single-column cell
  // still has a width.
  std::vector<double> widths(static_cast<std::size_t>(table_.cols), pad);
  for (const app::TableCell& c : table_.cells) {
    // Single-column cells come first and spans second, so a span only adds the room that its
    // columns still lack.
    if (c.col_span != 1) continue;
    widths[c.col] = std::max(widths[c.col], m.horizontalAdvance(qs(c.text)) + pad);
  }
  // A cell over several columns widens them evenly when they are too narrow.
  for (const app::TableCell& c : table_.cells) {
    if (c.col_span == 1) continue;
    double sum = 0;
    for (int i = 0; i < c.col_span; ++i) sum += widths[c.col + i];
    const double need = m.horizontalAdvance(qs(c.text)) + pad;
    if (need > sum) {
      // Example: columns of 30 and 40 under a span that needs 90 fall 20 short and become 40 and
      // 50. Spans are taken in cell order, so an earlier span's widening counts toward a later
      // one.
      for (int i = 0; i < c.col_span; ++i) widths[c.col + i] += (need - sum) / c.col_span;
    }
  }
  return widths;
}

// One line of the table's text and 2 px of room.  The line is that of the
// Latin face, whose descent is the deeper: a Chinese character centred in it
// keeps about 2 px above and below.
int RuledTableWidget::row_height() const { return QFontMetrics(font()).height() + 2; }

QSize RuledTableWidget::sizeHint() const {
  double width = 0;
  for (double w : column_widths()) width += w;
  // The extra pixel on each axis leaves room for the right and bottom rules.
  return {static_cast<int>(std::ceil(width)) + 1, table_.rows * row_height() + 1};
}

QSize RuledTableWidget::minimumSizeHint() const { return sizeHint(); }

void RuledTableWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(Qt::black);
  std::vector<double> widths = column_widths();
  double total = 0;
  for (double w : widths) total += w;
  // A table wider than its room is drawn narrower as a whole.
  const double fit = total > width() - 1 ? (width() - 1) / total : 1.0;
  std::vector<double> x(widths.size() + 1, 0);
  for (std::size_t i = 0; i < widths.size(); ++i) x[i + 1] = x[i] + widths[i] * fit;
  const int rh = row_height();
  // Each cell draws its own rectangle over its whole span, so neighbours draw their shared edge
  // twice on the same line.
  for (const app::TableCell& c : table_.cells) {
    const QRectF r(x[c.col], c.row * rh, x[c.col + c.col_span] - x[c.col],
                   c.row_span * rh);
    p.drawRect(r);
    p.drawText(r, Qt::AlignCenter, qs(c.text));
  }
}

// ---------------------------------------------------------------------------
void build_information_page(int number, QWidget* page, const InformationPageActions& actions) {
  for (const app::InformationPage& info : app::information_pages()) {
    // Every parsed page with this number adds its contents. A number that matches no page gets
    // only the controls below.
    if (info.number == number) build_contents(info, page);
  }
  // "下页" on the first and "上页" on the second page of a two-page subject;
  // created before "返回主菜单", so Tab reaches them first.
  const struct {
    int page;
    const char* name;
    const char* text;
    int target;
  } turns[] = {{2, "Label36", "下页", 3}, {3, "Label39", "上页", 2}, {4, "Label74", "下页", 5},
               {5, "Label87", "上页", 4}, {6, "Label104", "下页", 7}, {7, "Label105", "上页", 6}};
  for (const auto& t : turns) {
    if (t.page != number) continue;
    const int from = t.page;
    const int to = t.target;
    auto* l = new PageTurnLabel(QString::fromUtf8(t.text), page,
                                [turn = actions.turn, from, to] { turn(from, to); });
    l->setObjectName(QString::fromLatin1(t.name));
    l->setFont(ui::kaiti_font(12));
    // Placed at the top right. On a page without a heading, build_contents keeps 400 twips free
    // there for the label.
    place(l, 6800, 100, 700, 350);
  }
  // "返回主菜单" on every page.
  const struct {
    int page;
    const char* command;
  } back[] = {{1, "Command9"}, {2, "Command8"}, {3, "Command7"}, {4, "Command6"},
              {5, "Command5"}, {6, "Command4"}, {7, "Command3"}};
  for (const auto& b : back) {
    if (b.page != number) continue;
    auto* button = new PageButton(QStringLiteral("返回主菜单"), page);
    button->setObjectName(QString::fromLatin1(b.command));
    place(button, 5900, 5000, 1500, 400);
    // The button is the context object, so the connection ends when the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, actions.back_to_main);
  }
}

void focus_first_control(QWidget* page) {
  // Labels, primed lines and tables take no focus by default. The first match is therefore the
  // page-turn label where the page has one, and otherwise the return button.
  const auto children = page->findChildren<QWidget*>();
  for (QWidget* w : children) {
    // Controls that are hidden explicitly are passed over. When no control matches, the focus
    // stays where it was.
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

}  // namespace kov
