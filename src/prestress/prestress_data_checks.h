// The data checks of a prestressed-beam calculation, made on the record read
// from the window before anything is computed from it.
//
// Every failed check appends its message; most messages end with CR LF, a
// few run on into the next one as the window has always shown them:
//   1  hf1 + hf2 >= h               "截面数据hf1+hf2>h，请重新输入数据!"      (no line end)
//   2  As + Ap < 10                 "受拉区必须设置预应力或普通钢筋！"
//   3  A'p + Ap < 10                "请用普通混凝土梁设计程序计算！"
//   4..7 a steel area above 5 % of the web area b x h
//   8..20 flange, cover and tendon rules (see the .cpp)
//   21 |Ml| > |Mk|                  "长期组合弯矩大于短期组合弯矩！"          (no line end)
//   22 |Nl| > |Nk|                  "长期组合轴力大于短期组合轴力！"          (no line end)
// The loss checks made after the loss stage (total losses at least 0.8 of
// the control stress) are loss_check_messages(); the slenderness limit of
// the moment magnifier is slenderness_check_message().
#pragma once

#include <string>

#include "prestress/prestress_record.h"

namespace kov::prestress {

// Messages of the failed checks 1 to 22, concatenated; empty when all pass.
std::string data_check_messages(const PrestressRecord& r);

// The message of a compressed member whose moment the ultimate check would
// magnify past the slenderness limit of the magnifier (L0/h above 230/3),
// with a line end; empty otherwise.
std::string slenderness_check_message(const PrestressRecord& r);

// Messages of the two checks of the total losses sl_total (tension zone)
// and sl1_total (compression zone), N/mm^2.
std::string loss_check_messages(const PrestressRecord& r, float sl_total, float sl1_total);

}  // namespace kov::prestress
