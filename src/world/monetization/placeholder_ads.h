// Draws what the stand-in ad networks show: a banner, an MREC, a full-screen card and the consent form.
#pragma once

namespace Tillory::Quornfield {

void BuildPlaceholderAds();

}  // namespace Tillory::Quornfield
