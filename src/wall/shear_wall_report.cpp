// The two wordings of a shear-wall result: the report Display shows and the
// body each save appends to the result file.  Both print the inputs as they
// stood when the results were calculated.
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "wall/shear_wall_calculation.h"

namespace kov::wall {
namespace {

const std::string kCrLf = "\r\n";
const std::string kReportIndent(5, ' ');
const std::string kFileIndent(4, ' ');

std::string text_of(std::string_view item) { return std::string(item); }

}  // namespace

std::string shear_wall_report(const ShearWallInput& in, const ShearWallValues& v) {
  const std::string s = text_of(kWallSpacingItems[in.s_position]);
  const std::string& p = kReportIndent;
  std::string r = kCrLf;
  r += p + "剪力墙设计,墙编号:" + v.Wall_No + kCrLf;
  r += p + "b=" + in.t + "mm,  h=" + in.b + "mm" + kCrLf;
  r += p + "fc= " + text_of(kWallConcreteItems[in.fc_position]) + ",fy=" + text_of(kWallFyItems[in.fy_position]) +
       "N/mm^2,fyw=" + text_of(kWallFywItems[in.fyw_position]) + "N/mm^2, fyv=" +
       text_of(kWallFyvItems[in.fyv_position]) + "N/mm^2" + kCrLf;
  r += kCrLf;
  r += p + "M= " + in.M + "kN.m" + ", N=" + in.N + "kN, V=" + in.V + "kN" + kCrLf;
  r += p + "每边暗柱纵筋（总和） As = " + v.As_Text + kCrLf;
  r += p + "竖向分布纵筋 Asw=  " + whole_number_text(v.Asw_Area) + " mm^2@" + s + "mm" + kCrLf;
  if (v.Asv_Area > 0) {
    r += p + "水平分布钢筋 Asv=  " + whole_number_text(v.Asv_Area) + " mm^2@" + s + "mm" + kCrLf;
  } else {
    r += p + "按构造要求配置水平分布钢筋，请查看构造手册" + kCrLf;
  }
  return r;
}

std::string shear_wall_file_body(const ShearWallInput& in, const ShearWallValues& v) {
  const std::string s = text_of(kWallSpacingItems[in.s_position]);
  const std::string& p = kFileIndent;
  std::string r;
  r += p + "剪力墙编号： " + v.Wall_No + ", b*h=" + in.t + "*" + in.b + " mm" + kCrLf;
  r += p + "fc= " + text_of(kWallConcreteItems[in.fc_position]) + ",  fy = " +
       Format(leading_number(kWallFyItems[in.fy_position]), "000") + "N/mm^2 ,fyw=" +
       text_of(kWallFywItems[in.fyw_position]) + "N/mm^2, fyv=  " +
       Format(leading_number(kWallFyvItems[in.fyv_position]), "000") + "N/mm^2" + kCrLf;
  r += kCrLf;
  r += p + "M=" + in.M + "kN.m,  N=" + in.N + " kN, V=" + in.V + "kN" + kCrLf;
  r += p + "每边暗柱纵筋总和As=" + v.As_Text + kCrLf;
  r += p + "竖向分布纵筋Asw=" + whole_number_text(v.Asw_Area) + "mm^2@" + s + "mm" + kCrLf;
  if (v.Asv_Area > 0) {
    r += p + "水平分布钢筋Asv=" + whole_number_text(v.Asv_Area) + "mm^2@" + s + "mm" + kCrLf;
  } else {
    r += p + "按构造要求配置水平分布钢筋，请查看构造手册！" + kCrLf;
  }
  // The last line of the body is empty: the saver's closing CR LF ends it.
  return r;
}

}  // namespace kov::wall
