/*
 * Enters the internet probes and the advert placement scripts in the registry. The probes have
 * fields to fill in, operations that can be bound by name and routines; several placement scripts
 * have nothing beyond their type name. The strings follow the members' own spelling. Scene files
 * name types and fields by such strings, so changing one here means changing the files that use
 * it.
 */
#include "game/register_net.hpp"

#include "ads/ad_checknet.hpp"
#include "ads/auto_adverts.hpp"
#include "ads/button_active_ads.hpp"
#include "ads/check_internet.hpp"
#include "ads/timer_checknet.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

void register_net_and_placements(Registry& registry) {
  // The widest entry of the three probes: besides its connection check it carries the advert
  // switches, their two wait fields, and show and hide operations for the banner and the MRec. The
  // popup has a show operation only.
  registry.add<AD_CHecknet>("AD_CHecknet")
      .field("UINet", &AD_CHecknet::UINet)
      .field("Auto_Banner", &AD_CHecknet::Auto_Banner)
      .field("Auto_Popup", &AD_CHecknet::Auto_Popup)
      .field("Auto_MRec", &AD_CHecknet::Auto_MRec)
      .field("Auto_Hide_Banner", &AD_CHecknet::Auto_Hide_Banner)
      .field("Auto_Hide_MRec", &AD_CHecknet::Auto_Hide_MRec)
      .field("wait_Auton_SH_MRec", &AD_CHecknet::wait_Auton_SH_MRec)
      .field("wait_Auto_Show_Banner", &AD_CHecknet::wait_Auto_Show_Banner)
      .operation("TryAgin", &AD_CHecknet::TryAgin)
      .operation("Button_Show_Poppu", &AD_CHecknet::Button_Show_Poppu)
      .operation("Button_Show_Banner", &AD_CHecknet::Button_Show_Banner)
      .operation("Button_Show_MRec", &AD_CHecknet::Button_Show_MRec)
      .operation("Button_Hide_Banner", &AD_CHecknet::Button_Hide_Banner)
      .operation("Button_Hide_MRec", &AD_CHecknet::Button_Hide_MRec)
      .routine("CheckInternetConnection", &AD_CHecknet::CheckInternetConnection)
      .routine("HideNShowMRec", &AD_CHecknet::HideNShowMRec)
      .routine("HideNShowBanner", &AD_CHecknet::HideNShowBanner);

  // TryAgin and CheckInternetConnection occur under all three probe types. Each pointer names its
  // own class, so the shared strings lead to separate members.
  registry.add<CheckInternet>("CheckInternet")
      .field("UI_CheckNet", &CheckInternet::UI_CheckNet)
      .field("tryAgainButton", &CheckInternet::tryAgainButton)
      .operation("TryAgin", &CheckInternet::TryAgin)
      .routine("CheckInternetConnection", &CheckInternet::CheckInternetConnection);

  // timeValue is the countdown to the next probe. The shop benchmark raises it to 1e9 so that no
  // probe starts by itself during the measurement, then calls TryAgin to start one on demand.
  registry.add<Timer_CheckNet>("Timer_CheckNet")
      .field("timeValue", &Timer_CheckNet::timeValue)
      .field("timerText", &Timer_CheckNet::timerText)
      .field("UINet", &Timer_CheckNet::UINet)
      .operation("TryAgin", &Timer_CheckNet::TryAgin)
      .routine("CheckInternetConnection", &Timer_CheckNet::CheckInternetConnection);

  // AutoBanner's first-frame step is public: a button may bind it under the name of the engine call.
  registry.add<AutoBanner>("AutoBanner").operation("on_start", &AutoBanner::on_start);
  // Entered by name alone: a scene can place the component, but there is no field to set and no
  // operation to bind.
  registry.add<Auto_MRec>("Auto_MRec");
  // Unlike Auto_MRec this one has a routine, entered under the same name as the one in AD_CHecknet
  // but pointing to this class's own member.
  registry.add<Auto_MRec_Wait>("Auto_MRec_Wait").routine("HideNShowMRec", &Auto_MRec_Wait::HideNShowMRec);
  registry.add<Auto_Popup>("Auto_Popup");
  registry.add<Auto_Popup_Wait>("Auto_Popup_Wait").routine("ShowInter", &Auto_Popup_Wait::ShowInter);
  registry.add<HideBanner>("HideBanner");
  registry.add<HideMRec>("HideMRec");
  // Operations only, with no fields: the class is there for buttons to bind to.
  registry.add<ButtonActive_Ads>("ButtonActive_Ads")
      .operation("PopupButton", &ButtonActive_Ads::PopupButton)
      .operation("BannerTop", &ButtonActive_Ads::BannerTop)
      .operation("BannerSamrtTop", &ButtonActive_Ads::BannerSamrtTop)
      .operation("MRecButton", &ButtonActive_Ads::MRecButton)
      .operation("Hide_Banner", &ButtonActive_Ads::Hide_Banner)
      .operation("Hide_MRec", &ButtonActive_Ads::Hide_MRec);
}

}  // namespace fl
