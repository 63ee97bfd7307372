// The slab designer window: its eight validated boxes on Enter and on
// leaving, the plastic-ratio preselection, the shape and edge handlers with
// the corner markers, and the sketch placed from accepted spans.
#include <QLabel>

#include "slab/slab_form_fixture.h"

namespace kov::slab {
namespace {

using ui::Answer;

// One row per validated box, typed from the window's validation table.
struct BoxCase {
  const char* name;
  std::function<QLineEdit*(slab_form&)> box;
  int shape;  // the shape that shows the box
  int check;  // the calculation type that enables it
  const char* lo;
  const char* hi;
  const char* below;
  const char* above;
  bool enter_puts_back;  // false: a refused Enter leaves the text as typed
  const char* title;
  const char* enter_message;
  const char* leave_message;
};

const char* const kSpan = "板的跨度限制在0.5~30m范围内，请重新输入！";

const BoxCase kBoxes[] = {
    {"slab_length", [](slab_form& f) { return f.slab_length(); }, Shape_Rectangle, Design_Strength,
     "0.5", "30", "0.49", "30.01", true, "板的长度输入", kSpan, kSpan},
    {"slab_width", [](slab_form& f) { return f.slab_width(); }, Shape_Rectangle, Design_Strength,
     "0.5", "30", "0.4", "31", false, "板的宽度输入", kSpan, kSpan},
    {"slab_angle", [](slab_form& f) { return f.slab_angle(); }, Shape_Sector, Design_Strength,
     "0.001", "180", "0", "180.1", true, "圆心角输入", "扇形板的圆心角限制在0~180度范围内，请重新输入！",
     "扇形板的圆心角限制在0~180度范围内，请重新输入！"},
    {"slab_h", [](slab_form& f) { return f.slab_h(); }, Shape_Rectangle, Design_Strength, "80", "2000",
     "75", "2001", true, "板的厚度输入", "板的厚度限制在80~2000mm范围内，请重新输入！",
     "板的厚度限制在80~2000mm范围内，请重新输入！"},
    {"slab_c", [](slab_form& f) { return f.slab_c(); }, Shape_Rectangle, Design_Strength, "10", "70",
     "9.9", "71", true, "板的保护层厚度输入", "板的保护层厚度10~70mm范围内，请重新输入！",
     "板的保护层厚度10~70mm范围内，请重新输入！"},
    {"slab_fy", [](slab_form& f) { return f.slab_fy(); }, Shape_Rectangle, Design_Strength, "210", "1000",
     "200", "1000.5", false, "钢筋强度输入", "钢筋强度限制在210~1000N/mm^2范围内，请重新输入！",
     "钢筋强度限制在210~1000N/mm^2范围内，请重新输入！"},
    {"slab_qs", [](slab_form& f) { return f.slab_qs(); }, Shape_Rectangle, Design_Strength, "0", "1000",
     "-0.1", "1000.5", true, "荷载设计值输入", "强度计算算时荷载设计值限制在0~1000N/m^2范围内，请重新输入！",
     "强度计算算时荷载设计值限制在0~1000N/m^2范围内，请重新输入！"},
    // The load boxes' messages, units included, as the window words them.
    {"slab_qk", [](slab_form& f) { return f.slab_qk(); }, Shape_Rectangle, Design_Both, "0", "1000",
     "-1", "1001", true, "荷载标准值输入", "裂缝验算时荷载标准值限制在0~1000M/m^2范围内，请重新输入！",
     "裂缝验算时荷载标准值限制在0~1000N/m^2范围内，请重新输入！"},
};

TEST_F(SlabWindow, EveryBoxChecksOnEnterAndOnLeavingWithItsOwnMessageAndPutBack) {
  for (const BoxCase& c : kBoxes) {
    open();
    form->set_list_position(form->Slab_Shape(), c.shape);
    form->set_list_position(form->Qiang_lie(), c.check);
    QLineEdit* box = c.box(*form);
    ASSERT_TRUE(box->isVisible() && box->isEnabled()) << c.name;
    t.prompts.clear_records();
    const QString initial = box->text();
    const QString enter_msg = QString::fromUtf8(c.enter_message);
    const QString leave_msg = QString::fromUtf8(c.leave_message);

    // The bounds pass on Enter, without a message.
    for (const char* ok : {c.lo, c.hi}) {
      type(box, QString::fromUtf8(ok));
      enter(box);
      EXPECT_EQ(box->text(), QString::fromUtf8(ok)) << c.name;
    }
    EXPECT_TRUE(messages().empty()) << c.name;

    // Refused on Enter: beyond the bounds, trailing letters, empty, letters.
    // An accepted Enter is not remembered: the put-back text is the one of
    // the last leave.
    for (const char* bad : {c.below, c.above, "12abc", "", "abc"}) {
      t.prompts.clear_records();
      t.prompts.answer_message(Answer::Ok);
      type(box, QString::fromUtf8(bad));
      enter(box);
      ASSERT_EQ(messages().size(), 1u) << c.name << " " << bad;
      EXPECT_EQ(messages()[0].text, enter_msg) << c.name;
      EXPECT_EQ(messages()[0].title, QString::fromUtf8(c.title)) << c.name;
      EXPECT_EQ(messages()[0].style, ui::msg::Critical) << c.name;
      EXPECT_EQ(box->text(), c.enter_puts_back ? initial : QString::fromUtf8(bad)) << c.name << " " << bad;
      EXPECT_TRUE(box->hasFocus()) << c.name;
    }

    // Leaving with a refused text: its message, the accepted text back, the
    // focus back in the box.
    t.prompts.clear_records();
    t.prompts.answer_message(Answer::Ok);
    type(box, QString::fromUtf8(c.above));
    leave();
    ASSERT_EQ(messages().size(), 1u) << c.name;
    EXPECT_EQ(messages()[0].text, leave_msg) << c.name;
    EXPECT_EQ(messages()[0].title, QString::fromUtf8(c.title)) << c.name;
    EXPECT_EQ(box->text(), initial) << c.name;
    EXPECT_TRUE(box->hasFocus()) << c.name;

    // A text that passes on leaving becomes the accepted one.
    accept(box, QString::fromUtf8(c.hi));
    t.prompts.clear_records();
    t.prompts.answer_message(Answer::Ok);
    type(box, QString::fromUtf8(c.below));
    if (c.enter_puts_back) {
      enter(box);
    } else {
      enter(box);  // the text stays; leaving refuses it again
      t.prompts.answer_message(Answer::Ok);
      leave();
    }
    EXPECT_EQ(box->text(), QString::fromUtf8(c.hi)) << c.name;
    EXPECT_EQ(messages().size(), c.enter_puts_back ? 1u : 2u) << c.name;
    EXPECT_EQ(state(), 0) << c.name;  // a check never touches the results
  }
  EXPECT_EQ(t.prompts.pending(), 0u);
}

TEST_F(SlabWindow, NumberAfterABlankIsAcceptedAndFyKeepsARefusedTextUntilLeft) {
  accept(form->slab_length(), QStringLiteral(" 4.5"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(form->Pic()->figures().Shape1.width, 1200);  // 4.5 m drawn as the longer span

  // fy 200 and Enter: the message, the text stays; leaving shows it again,
  // puts back "210" and returns the focus.
  t.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  type(form->slab_fy(), QStringLiteral("200"));
  enter(form->slab_fy());
  EXPECT_EQ(form->slab_fy()->text(), QStringLiteral("200"));
  leave();
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(form->slab_fy()->text(), QStringLiteral("210"));
  EXPECT_TRUE(form->slab_fy()->hasFocus());
}

// ---------------------------------------------------------------------------
// Plastic moment ratio

TEST_F(SlabWindow, ChoosingThePlasticMethodPreselectsBetaFromTheSpans) {
  // n = longer / shorter: n <= 1.4 "1.9", 1.4 < n < 2 "1.4", n >= 2 "1.0".
  struct Case {
    const char* a;
    const char* b;
    const char* beta;
  };
  const Case cases[] = {{"3.0", "3.0", "1.9"}, {"7.0", "5.0", "1.9"}, {"3.0", "5.0", "1.4"},
                        {"6.0", "3.0", "1.0"}, {"5.0", "7.0", "1.9"}, {"5.0", "3.0", "1.4"},
                        {"3.0", "6.0", "1.0"}};
  for (const Case& c : cases) {
    form->set_list_position(form->dan_su(), 0);
    form->set_list_position(form->slab_beta(), 7);
    accept(form->slab_length(), QString::fromUtf8(c.a));
    accept(form->slab_width(), QString::fromUtf8(c.b));
    form->set_list_position(form->dan_su(), 1);
    EXPECT_EQ(form->dan_su()->currentIndex(), 1) << c.a << " x " << c.b;
    EXPECT_TRUE(form->slab_beta()->isEnabled());
    EXPECT_TRUE(form->label("Label_beta")->isEnabled());
    EXPECT_EQ(form->slab_beta()->currentText(), QString::fromUtf8(c.beta)) << c.a << " x " << c.b;
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(SlabWindow, AcceptedSpanRechoosesBetaOnlyForThePlasticMethod) {
  accept(form->slab_width(), QStringLiteral("5"));
  form->set_list_position(form->dan_su(), 1);
  struct Case {
    const char* length;
    const char* beta;
  };
  // Width 5: 7 gives n = 1.4, 7.5 n = 1.5, 10 n = 2, 2.5 n = 2 after inversion.
  for (const Case& c : {Case{"7", "1.9"}, Case{"7.5", "1.4"}, Case{"10", "1.0"}, Case{"2.5", "1.0"}}) {
    accept(form->slab_length(), QString::fromUtf8(c.length));
    EXPECT_EQ(form->slab_beta()->currentText(), QString::fromUtf8(c.beta)) << c.length;
  }
  // Enter in the width box accepts too (without remembering the text).
  type(form->slab_width(), QStringLiteral("1.5"));
  enter(form->slab_width());
  EXPECT_EQ(form->slab_beta()->currentText(), QStringLiteral("1.4"));  // 2.5 / 1.5 = 1.67
  leave();

  // Elastic: an accepted span leaves beta alone.
  form->set_list_position(form->dan_su(), 0);
  EXPECT_FALSE(form->slab_beta()->isEnabled());
  form->set_list_position(form->slab_beta(), 3);
  accept(form->slab_length(), QStringLiteral("10"));
  EXPECT_EQ(form->slab_beta()->currentText(), QStringLiteral("1.6"));
}

TEST_F(SlabWindow, SpanBoxesCompareTheRatioInSinglePrecisionExceptTheWidthOnEnter) {
  // Spans 4.2 m by 3 m.  In single precision 4.2f / 3f rounds to 1.4f, which
  // is not above 1.4f: "1.9".  In double precision 4.2 / 3 is
  // 1.4000000000000001, above 1.4: "1.4".  Only Enter in the width box
  // compares in double precision.
  accept(form->slab_width(), QStringLiteral("3"));
  form->set_list_position(form->dan_su(), 1);
  form->set_list_position(form->slab_beta(), 7);
  accept(form->slab_length(), QStringLiteral("4.2"));
  EXPECT_EQ(form->slab_beta()->currentText(), QStringLiteral("1.9"));  // length, leaving

  form->set_list_position(form->slab_beta(), 7);
  type(form->slab_length(), QStringLiteral("4.2"));
  enter(form->slab_length());
  EXPECT_EQ(form->slab_beta()->currentText(), QStringLiteral("1.9"));  // length, Enter
  leave();

  type(form->slab_width(), QStringLiteral("3"));
  enter(form->slab_width());
  EXPECT_EQ(form->slab_beta()->currentText(), QStringLiteral("1.4"));  // width, Enter
  leave();
  EXPECT_EQ(form->slab_beta()->currentText(), QStringLiteral("1.9"));  // width, leaving
  EXPECT_TRUE(messages().empty());
}

TEST_F(SlabWindow, PlasticMethodOnlyForARectangleWithoutAFreeEdgeAndWithStrengthDesign) {
  form->set_list_position(form->dan_su(), 1);
  form->set_list_position(form->List_Right(), 0);  // a free edge forces elastic
  EXPECT_EQ(form->dan_su()->currentIndex(), 0);
  EXPECT_FALSE(form->slab_beta()->isEnabled());
  form->set_list_position(form->dan_su(), 1);
  EXPECT_EQ(form->dan_su()->currentIndex(), 0);

  form->set_list_position(form->List_Right(), 2);
  form->set_list_position(form->Qiang_lie(), Design_Crack);
  form->set_list_position(form->dan_su(), 1);
  EXPECT_EQ(form->dan_su()->currentIndex(), 0);
  form->set_list_position(form->Qiang_lie(), Design_Both);
  form->set_list_position(form->dan_su(), 1);
  EXPECT_EQ(form->dan_su()->currentIndex(), 1);

  for (int shape : {Shape_Triangle, Shape_Sector, Shape_Ellipse}) {
    form->set_list_position(form->Slab_Shape(), Shape_Rectangle);
    form->set_list_position(form->dan_su(), 1);
    form->set_list_position(form->Slab_Shape(), shape);
    EXPECT_EQ(form->dan_su()->currentIndex(), 0) << shape;
    form->set_list_position(form->dan_su(), 1);
    EXPECT_EQ(form->dan_su()->currentIndex(), 0) << shape;
    EXPECT_FALSE(form->slab_beta()->isEnabled()) << shape;
  }
}

TEST_F(SlabWindow, CheckChoiceEnablesTheLoadsItReads) {
  struct Case {
    int check;
    bool q, qk;
  };
  for (const Case& c : {Case{Design_Crack, false, true}, Case{Design_Both, true, true},
                        Case{Design_Strength, true, false}}) {
    form->set_list_position(form->Qiang_lie(), c.check);
    EXPECT_EQ(form->slab_qs()->isEnabled(), c.q) << c.check;
    EXPECT_EQ(form->label("Label_qs")->isEnabled(), c.q) << c.check;
    EXPECT_EQ(form->slab_qk()->isEnabled(), c.qk) << c.check;
    EXPECT_EQ(form->label("Label_qk")->isEnabled(), c.qk) << c.check;
    EXPECT_EQ(form->slab_wmax()->isEnabled(), c.qk) << c.check;
    EXPECT_EQ(form->label("Label_wmax")->isEnabled(), c.qk) << c.check;
  }
}

// ---------------------------------------------------------------------------
// Shapes, edges, corner markers and the sketch

TEST_F(SlabWindow, ShapeChoiceLaysOutItsInputsAndRectangleComesBackFixed) {
  accept(form->slab_length(), QStringLiteral("4.2"));
  form->set_list_position(form->List_Left(), 1);
  form->set_list_position(form->Slab_Shape(), Shape_Sector);
  EXPECT_FALSE(form->slab_width()->isVisible());
  EXPECT_TRUE(form->slab_angle()->isVisible());
  EXPECT_EQ(form->slab_angle()->text(), QStringLiteral("45"));
  EXPECT_EQ(form->label("Label_length")->text(), QStringLiteral("R="));
  EXPECT_EQ(form->label("Label_width")->text(), QStringLiteral("扇角="));
  EXPECT_TRUE(form->Shan_Bian()->isVisible());
  EXPECT_EQ(form->Shan_Bian()->currentIndex(), 0);
  EXPECT_FALSE(form->Triangle()->isVisible());
  for (QWidget* w : {static_cast<QWidget*>(form->List_Left()), static_cast<QWidget*>(form->List_Down()),
                     static_cast<QWidget*>(form->label("Label1")), static_cast<QWidget*>(form->label("Label4"))})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(form->List_Left()->currentIndex(), 1);  // kept while disabled
  EXPECT_FALSE(form->Pic()->figures().Shape1.visible);

  form->set_list_position(form->Slab_Shape(), Shape_Ellipse);
  EXPECT_FALSE(form->Shan_Bian()->isVisible());
  EXPECT_FALSE(form->Triangle()->isVisible());
  EXPECT_EQ(form->label("Label_length")->text(), QStringLiteral("a="));
  EXPECT_EQ(form->label("Label_width")->text(), QStringLiteral("b="));

  form->set_list_position(form->Slab_Shape(), Shape_Triangle);
  EXPECT_TRUE(form->Triangle()->isVisible());
  EXPECT_EQ(form->Triangle()->currentIndex(), 0);
  EXPECT_EQ(form->label("Label_length")->text(), QStringLiteral("Lx="));

  form->slab_width()->setText(QStringLiteral("7.0"));
  form->set_list_position(form->Slab_Shape(), Shape_Rectangle);
  EXPECT_EQ(form->slab_width()->text(), QStringLiteral("3.0"));
  EXPECT_EQ(form->slab_length()->text(), QStringLiteral("4.2"));
  for (QComboBox* edge : {form->List_Left(), form->List_up(), form->List_Right(), form->List_Down()}) {
    EXPECT_EQ(edge->currentIndex(), 2);
    EXPECT_TRUE(edge->isEnabled());
  }
  EXPECT_EQ(form->Bound_Code(), 80);
  EXPECT_TRUE(form->Pic()->figures().Shape1.visible);
}

TEST_F(SlabWindow, EdgeChoicesSetTheCodeAndTheCornerMarkers) {
  // Markers (upper left, upper right, lower left, lower right) at each corner
  // where two free edges meet, for codes whose edges are free or simply
  // supported; edges given as (left, upper, right, lower).
  struct Case {
    int left, up, right, down;
    int code;
    std::array<bool, 4> markers;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, {true, true, true, true}},     {1, 0, 0, 0, 27, {false, true, false, true}},
      {0, 1, 0, 0, 9, {false, false, true, true}},   {0, 0, 1, 0, 3, {true, false, true, false}},
      {0, 0, 0, 1, 1, {true, true, false, false}},   {0, 0, 1, 1, 4, {true, false, false, false}},
      {1, 0, 0, 1, 28, {false, true, false, false}}, {1, 1, 0, 0, 36, {false, false, false, true}},
      {0, 1, 1, 0, 12, {false, false, true, false}}, {0, 0, 2, 2, 8, {false, false, false, false}},
      {0, 0, 0, 2, 2, {false, false, false, false}}, {2, 2, 2, 2, 80, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    set_edges(c.left, c.up, c.right, c.down);
    EXPECT_EQ(form->Bound_Code(), c.code);
    const SlabSketchFigures& f = form->Pic()->figures();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(f.markers[i].visible, c.markers[i]) << c.code << " marker " << i;
  }
  // Centred on the corners of the 3 x 3 m outline (300..1500 units).
  const SlabSketchFigures& f = form->Pic()->figures();
  set_edges(0, 0, 0, 0);
  EXPECT_EQ(f.markers[0].x, 225);
  EXPECT_EQ(f.markers[0].y, 225);
  EXPECT_EQ(f.markers[3].x, 1425);
  EXPECT_EQ(f.markers[3].y, 1425);
  EXPECT_EQ(f.markers[3].width, 150);
  // Another shape hides them.
  form->set_list_position(form->Slab_Shape(), Shape_Ellipse);
  for (const auto& m : form->Pic()->figures().markers) EXPECT_FALSE(m.visible);
}

TEST_F(SlabWindow, AcceptedSpansRedrawTheOutlineARefusedOneDoesNot) {
  // 1200 units for the longer span, the other in proportion, at least 500,
  // centred on (900, 900).
  struct Case {
    const char* a;
    const char* b;
    double x, y, w, h;
  };
  const Case cases[] = {{"3.0", "6.0", 600, 300, 600, 1200}, {"6.0", "1.0", 300, 650, 1200, 500},
                        {"3.0", "3.0", 300, 300, 1200, 1200}};
  for (const Case& c : cases) {
    accept(form->slab_length(), QString::fromUtf8(c.a));
    accept(form->slab_width(), QString::fromUtf8(c.b));
    const SlabSketchFigure& s = form->Pic()->figures().Shape1;
    EXPECT_EQ(s.x, c.x) << c.a << " x " << c.b;
    EXPECT_EQ(s.y, c.y) << c.a << " x " << c.b;
    EXPECT_EQ(s.width, c.w) << c.a << " x " << c.b;
    EXPECT_EQ(s.height, c.h) << c.a << " x " << c.b;
  }
  t.prompts.answer_message(Answer::Ok);
  type(form->slab_width(), QStringLiteral("40"));
  enter(form->slab_width());  // refused, the text stays, nothing redrawn
  EXPECT_EQ(form->Pic()->figures().Shape1.height, 1200);
  t.prompts.answer_message(Answer::Ok);
  leave();
  EXPECT_EQ(form->slab_width()->text(), QStringLiteral("3.0"));
  EXPECT_EQ(form->Pic()->figures().Shape1.height, 1200);
}

}  // namespace
}  // namespace kov::slab
