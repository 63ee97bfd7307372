/*
 * Builds the input-check messages for a prestressed-beam record as one string. Messages appends
 * the text of a failed check, with CR LF through line or without it through run_on, and take hands
 * the accumulated text out. data_check_messages runs the section, steel, tendon and load checks in
 * a fixed order. slenderness_check_message and loss_check_messages stand apart because they need a
 * computed slenderness or total losses.
 */
#include "prestress/prestress_data_checks.h"

#include <cmath>
#include <optional>

#include "design/slenderness_limit.h"
#include "platform/number_format.h"
#include "prestress/prestress_ultimate.h"

namespace kov::prestress {
namespace {

constexpr const char* kCrLf = "\r\n";

class Messages {
 public:
  // Appends `text` with a line end when `fails`.
  void line(bool fails, const char* text) {
    if (fails) text_ += std::string(text) + kCrLf;
  }
  // Appends `text` without a line end when `fails`.
  void run_on(bool fails, const char* text) {
    if (fails) text_ += text;
  }
  // Moves the text out; the Messages object is not used after this.
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// A steel ratio above 5 %, the ratio stored in single precision first.
bool above_five_percent(float area, float Aw) { return single(static_cast<double>(area) / Aw) > 0.05; }

// The first four losses reach 0.8 of the control stress.
bool first_losses_too_large(const std::array<float, 5>& sl, float sigma_con) {
  // Only the four entered losses are summed; the fifth array entry is left out.
  const float sum = single(static_cast<double>(sl[0]) + sl[1] + sl[2] + sl[3]);
  // Example: a control stress of 750 with losses 50, 50, 0 and 50 sums to 150, under 600, so the
  // check passes.
  return sum >= single(0.8 * sigma_con);
}

}  // namespace

std::string data_check_messages(const PrestressRecord& r) {
  Messages m;
  // run_on adds no line end, so the next failed message follows on the same line.
  m.run_on(single(static_cast<double>(r.hf1) + r.hf2) >= r.h, "截面数据hf1+hf2>h，请重新输入数据!");
  m.line(single(static_cast<double>(r.As) + r.Ap) < 10, "受拉区必须设置预应力或普通钢筋！");
  m.line(single(static_cast<double>(r.Ap1) + r.Ap) < 10, "请用普通混凝土梁设计程序计算！");
  m.line(above_five_percent(r.Ap, r.Aw), "受拉区预应力筋Ap/Ac > 5%");
  m.line(above_five_percent(r.Ap1, r.Aw), "受压区预应力筋A'p/Ac > 5%");
  m.line(above_five_percent(r.As, r.Aw), "受拉区普通钢筋As/Ac> 5 %");
  m.line(above_five_percent(r.As1, r.Aw), "受压区普通钢筋A's/Ac > 5%");
  m.line(r.b1 > 0 && r.hf1 >= r.h, "T型截面高度h<hf1");
  m.line(single(3.0 * r.as) > r.h, "截面高度h<3as");
  m.line(single(3.0 * r.as1) > r.h, "截面高度h<3a's");
  if (r.Ap > 0) {
    m.line(r.ap >= single(0.5 * r.h), "受拉预应力钢筋ap>0.5h");
    m.line(r.sigma_con > single(1.5 * r.fpy), "受拉区预应力钢筋δcon>1.5fpy");
    m.line(first_losses_too_large(r.sl, r.sigma_con), "受拉区预应力钢筋δι>0.8δcon");
    // The duct area fails when it exceeds 20 times the tendon area or 0.3 of Aw.
    m.line(r.A > single(20.0 * r.Ap) || r.A > single(0.3 * r.Aw), "受拉区预应力钢筋预留孔面积太大！");
    m.line(r.As > 0 && r.ap < r.as, "受拉区预应力钢筋ap < as");
  }
  if (r.typed_Ap1 > 0) {
    m.line(r.ap1 > single(0.5 * r.h), "受压区预应力钢筋a'p>0.5h");
    // The compression-zone control stress is held against the tension
    // zone's fpy, as the window has always done.
    m.line(r.sigma_con1 > single(1.5 * r.fpy), "受压区预应力钢筋Qcon>1.5fpy");
    m.line(first_losses_too_large(r.sl1, r.sigma_con1), "受压区预应力钢筋δι>0.8δcon");
    m.line(r.A1 > single(20.0 * r.Ap1) || r.A1 > single(0.3 * r.Aw), "受压区预应力钢筋预留孔面积太大！");
    m.line(r.As1 > 0 && r.ap1 < r.as1, "受压区预应力钢筋a'p<a's");
  }
  m.run_on(std::fabs(r.Ml) > std::fabs(r.Mk), "长期组合弯矩大于短期组合弯矩！");
  m.run_on(std::fabs(r.Nl) > std::fabs(r.Nk), "长期组合轴力大于短期组合轴力！");
  return m.take();
}

std::string slenderness_check_message(const PrestressRecord& r) {
  const std::optional<double> ratio = magnified_slenderness(r);
  // Returns empty both when no magnified slenderness applies and when the ratio is within the
  // limit.
  if (!ratio || !design::too_slender_to_magnify(*ratio)) return {};
  return "长细比Lo/h=" + Format(*ratio, "##0.00") + ">" + Format(design::kLargestMagnifiedSlenderness, "##0.00") +
         ",受压构件过于细长,超出本程序偏心距增大系数的适用范围,请修改截面或计算跨度！" + kCrLf;
}

std::string loss_check_messages(const PrestressRecord& r, float sl_total, float sl1_total) {
  Messages m;
  // Each zone is checked only when it has tendons, and only against its own control stress.
  m.line(r.Ap > 0 && sl_total >= single(0.8 * r.sigma_con), "受拉区预应力钢筋δι>0.8δcon");
  m.line(r.Ap1 > 0 && sl1_total >= single(0.8 * r.sigma_con1), "受压区预应力钢筋δι>0.8δcon");
  return m.take();
}

}  // namespace kov::prestress
