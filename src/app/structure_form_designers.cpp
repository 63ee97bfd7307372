/*
 * Fills the designer table with one factory per launcher position; each factory makes that
 * designer's dialog for the shared application context. Positions 4 and 7 hand their windows a
 * value object that survives between openings. The object is held by the factory's capture, so it
 * lives as long as the table and every copy of it.
 */
#include "app/structure_form_designers.h"

#include "beam/beam_form.h"
#include "column/colum_form.h"
#include "continuous_beam/Continue_Beam_form_factory.h"
#include "foundation/chengtai_form.h"
#include "foundation/zhuang_form.h"
#include "foundation/zhuangji_form.h"
#include "wall/Shear_form.h"
#include "wall/Wall_form_factory.h"
#include "wall/shuichi_form.h"
#include "stair/louti_form.h"
#include "stair/luoxuan_form.h"
#include "prestress/prestress_form.h"
#include "ui/designer_shell.h"
#include "slab/slab_form.h"

namespace kov {

DesignerTable program_designers() {
  // Launcher position -> window.  Designers join this table as they are
  // built.  A designer whose window values outlive the window keeps them
  // here, in the table, for the whole run.
  auto prestress_values = std::make_shared<ui::OwnResults>();
  auto tank_values = std::make_shared<ui::OwnResults>();
  // Positions run from 0 to 12 in the order of the launcher list. window_name is the first member
  // of each slot and the factory the second.
  return DesignerTable{{
      {"slab_form",                     // 0 常用板设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<slab::slab_form>(app);
       }},
      {"colum_form",                    // 1 柱截面设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<column::colum_form>(app);
       }},
      {"zhuang_form",                   // 2 抗拔桩裂缝验算
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<foundation::zhuang_form>(app);
       }},
      {"beam_form",                     // 3 普通梁截面设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<beam::beam_form>(app);
       }},
      {"YuYingLi_Beam_form",            // 4 预应力梁设计
       [prestress_values](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<prestress::YuYingLi_Beam_form>(app, prestress_values.get());
       }},
      {"Continue_Beam_form",            // 5 连续梁设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         // Positions 5 and 6 go through factory functions rather than make_unique. Whatever those
         // return, open_designer shows only a non-null window.
         return continuous_beam::create_Continue_Beam_form(app);
       }},
      {"Wall_form",                     // 6 地下室外墙设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return wall::create_Wall_form(app);
       }},
      {"shuichi_form",                  // 7 水池侧壁设计
       [tank_values](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<wall::shuichi_form>(app, tank_values.get());
       }},
      {"Shear_form",                    // 8 剪力墙截面设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<wall::Shear_form>(app);
       }},
      {"louti_form",                    // 9 板式楼梯设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<stair::louti_form>(app);
       }},
      {"luoxuan_form",                  // 10 螺旋楼梯设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<stair::luoxuan_form>(app);
       }},
      {"chengtai_form",                 // 11 天然基础设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<foundation::chengtai_form>(app);
       }},
      {"zhuangji_form",                 // 12 桩基础承台设计
       [](ui::AppContext& app) -> std::unique_ptr<QDialog> {
         return std::make_unique<foundation::zhuangji_form>(app);
       }},
  }};
}

}  // namespace kov
