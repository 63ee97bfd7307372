// The reference page of both foundation windows ("修正系数"): three tables from which
// the user reads the factors typed on the soil page and into the soft-layer
// and settlement inputs — the bearing-capacity correction factors eta_b and
// eta_d by soil class, the pressure spread angle theta by Es1/Es2 and z/b,
// and the empirical settlement coefficient psi_s by Es and p0 — as one
// rich-text (HTML, UTF-8) page.
#pragma once

namespace kov::foundation {

const char* foundation_reference_tables_html();

}  // namespace kov::foundation
