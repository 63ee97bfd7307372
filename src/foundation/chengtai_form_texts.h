// The captions and labels of the shallow-footing window (UTF-8).
#pragma once

namespace kov::foundation::footing_label {

// This is the window caption, which the header also uses as the window's name.
inline constexpr const char* kCaption = "天然基础承台设计";
// These are the four tab titles, in the order the constructor adds the pages: data, soil,
// correction factors, neighbours.
inline constexpr const char* kPage0 = "承台数据";
inline constexpr const char* kPage1 = "土体信息";
inline constexpr const char* kPage2 = "修正系数";
inline constexpr const char* kPage3 = "相邻承台";
inline constexpr const char* kLabelCode = "承台编号:";
inline constexpr const char* kLabelType = "承台型式:";
// build_data_page splits this caption at the spaces: the first piece labels the box R and "kN/m^2"
// follows it. The gap must contain nothing but spaces.
inline constexpr const char* kLabelR = "基底承载力设计值R=          kN/m^2";
inline constexpr const char* kLabelFc = "fc=";
inline constexpr const char* kFrameMaterials = "材料强度(MPa)";
inline constexpr const char* kLabelFy = "fy=";
inline constexpr const char* kLabelC = "c=";
// This is the tooltip of the cover box, which sits next to the "c=" label.
inline constexpr const char* kTipC = "保护层厚度";
inline constexpr const char* kLabelA = "a=";
// The units in these frame captions are the units the column and footing boxes are read in.
inline constexpr const char* kFrameColumn = "柱截面尺寸及内力(单位:m,kN,kN*m)";
inline constexpr const char* kLabelColH = "h=";
inline constexpr const char* kLabelN = "N=";
inline constexpr const char* kLabelM = "M=";
inline constexpr const char* kLabelV = "V=";
inline constexpr const char* kLabelL = "l=";
inline constexpr const char* kFrameFooting = "承台尺寸(单位:m)";
inline constexpr const char* kLabelB = "b=";
inline constexpr const char* kLabelH = "h=";
inline constexpr const char* kLabelL1 = "l1=";
inline constexpr const char* kLabelB1 = "b1=";
inline constexpr const char* kLabelH1 = "h1=";
inline constexpr const char* kLabelL2 = "l2=";
inline constexpr const char* kLabelB2 = "b2=";
inline constexpr const char* kLabelH2 = "h2=";
// These labels belong to the bearing rows on the soil page, in row order.
inline constexpr const char* kLabelFk = "基底承载力fk=";
inline constexpr const char* kLabelWidthXZ = "宽度修正系数";
inline constexpr const char* kLabelDepthXZ = "深度修正系数";
inline constexpr const char* kLabelD = "基底埋深d=";
inline constexpr const char* kLabelD1 = "填土深度d1=";
inline constexpr const char* kLabelSH = "地下水位标高";
// This note tells the user that neighbouring caps are taken to share the base level, that their
// pressures are characteristic values, and that their coordinates are relative to the central cap
// at (0,0).
inline constexpr const char* kNeighbourNote = "注意：  本程序假定各相邻承台底标高相同，若不同且相差较大时请用其它方法计算相邻承台对沉降的影响。相邻承台底平均附加压力应输入标准值。承台坐标输入时假定中心承台坐标点为(0,0),相邻承台坐标为相对中心承台的距离。";

}  // namespace kov::foundation::footing_label
