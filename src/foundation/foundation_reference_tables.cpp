/*
 * Returns the reference page of the foundation windows as one raw UTF-8 HTML literal with static
 * storage, so the pointer stays valid for the program's whole run and must not be freed. The page
 * holds three bordered tables, with a note paragraph after the first two. Subscripts are marked
 * with sub tags, and the characters < and > inside cells are written as entities so the rich text
 * parses.
 */
#include "foundation/foundation_reference_tables.h"

namespace kov::foundation {

// No formatting happens at run time: every call returns a pointer to the same literal.
const char* foundation_reference_tables_html() {
  return R"(<table cellspacing="0" cellpadding="2" border="1">
<tr><th colspan="3">承载力修正系数</th></tr>
<tr><th>土的类别</th><th>η<sub>b</sub></th><th>η<sub>d</sub></th></tr>
<tr><td>淤泥和淤泥质土 f<sub>k</sub>&lt;50kPa</td><td>0</td><td>1.0</td></tr>
<tr><td>淤泥和淤泥质土 f<sub>k</sub>≥50kPa</td><td>0</td><td>1.1</td></tr>
<tr><td>人工填土；e或I<sub>L</sub>≥0.85的粘性土；e≥0.85或S<sub>r</sub>&gt;0.5的粉土</td><td>0</td><td>1.1</td></tr>
<tr><td>红粘土 含水比&gt;0.8</td><td>0</td><td>1.2</td></tr>
<tr><td>红粘土 含水比≤0.8</td><td>0.15</td><td>1.4</td></tr>
<tr><td>e及I<sub>L</sub>均小于0.85的粘性土</td><td>0.3</td><td>1.6</td></tr>
<tr><td>e&lt;0.85及S<sub>r</sub>≤0.5的粉土</td><td>0.5</td><td>2.2</td></tr>
<tr><td>粉砂、细砂（不包括很湿与饱和时的稍密状态）</td><td>2.0</td><td>3.0</td></tr>
<tr><td>中砂、粗砂、砾砂和碎石土</td><td>3.0</td><td>4.4</td></tr>
</table>
<p>注：强风化的岩石，可参照所风化成的相应土类取值；S<sub>r</sub>≤0.5 稍湿，0.5&lt;S<sub>r</sub>≤0.8 很湿，S<sub>r</sub>&gt;0.8 饱和。</p>
<table cellspacing="0" cellpadding="2" border="1">
<tr><th colspan="3">地基压力扩散角θ</th></tr>
<tr><th>E<sub>s1</sub>/E<sub>s2</sub></th><th>z/b=0.25</th><th>z/b=0.5</th></tr>
<tr><td>3</td><td>6°</td><td>23°</td></tr>
<tr><td>5</td><td>10°</td><td>25°</td></tr>
<tr><td>10</td><td>20°</td><td>30°</td></tr>
</table>
<p>注：z&lt;0.25b时一般取θ=0°，必要时由试验确定；z&gt;0.5b时θ值不变。</p>
<table cellspacing="0" cellpadding="2" border="1">
<tr><th colspan="6">沉降计算经验系数ψ<sub>s</sub></th></tr>
<tr><th>E<sub>s</sub>(MPa)</th><th>2.5</th><th>4.0</th><th>7.0</th><th>15.0</th><th>20.0</th></tr>
<tr><td>p<sub>0</sub>≥f<sub>k</sub></td><td>1.4</td><td>1.3</td><td>1.0</td><td>0.4</td><td>0.2</td></tr>
<tr><td>p<sub>0</sub>≤0.75f<sub>k</sub></td><td>1.1</td><td>1.0</td><td>0.7</td><td>0.4</td><td>0.2</td></tr>
</table>)";
}

}  // namespace kov::foundation
