#include "app/structure_form_designers.h"

#include "beam/beam_form.h"
#include "slab/slab_form.h"

namespace kov {

DesignerTable program_designers() {
  // Launcher position -> window.  Designers join this table as they are
  // built.
  return DesignerTable{{
      {"slab_form",                     // 0 常用板设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<slab::slab_form>(app);
       }},
      {"colum_form", nullptr},          // 1 柱截面设计
      {"zhuang_form", nullptr},         // 2 抗拔桩裂缝验算
      {"beam_form",                     // 3 普通梁截面设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<beam::beam_form>(app);
       }},
      {"YuYingLi_Beam_form", nullptr},  // 4 预应力梁设计
      {"Continue_Beam_form", nullptr},  // 5 连续梁设计
      {"Wall_form", nullptr},           // 6 地下室外墙设计
      {"shuichi_form", nullptr},        // 7 水池侧壁设计
      {"Shear_form", nullptr},          // 8 剪力墙截面设计
      {"louti_form", nullptr},          // 9 板式楼梯设计
      {"luoxuan_form", nullptr},        // 10 螺旋楼梯设计
      {"chengtai_form", nullptr},       // 11 天然基础设计
      {"zhuangji_form", nullptr},       // 12 桩基础承台设计
  }};
}

}  // namespace kov
