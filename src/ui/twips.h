// Window geometry of the designers is given in twips (1/1440 inch); the
// screen's logical resolution turns it into pixels.
#pragma once

namespace kov::ui {

int twips_to_px(double twips);
double px_to_twips(int px);

}  // namespace kov::ui
