#pragma once

namespace fl {

class Registry;

// Registers the internet probes (AD_CHecknet, CheckInternet, Timer_CheckNet) and the
// advert placement scripts (AutoBanner, Auto_MRec, Auto_MRec_Wait, Auto_Popup,
// Auto_Popup_Wait, HideBanner, HideMRec, ButtonActive_Ads).
void register_net_and_placements(Registry& registry);

}  // namespace fl
