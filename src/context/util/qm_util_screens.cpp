#include "context/util/qm_util_screens.h"

std::function<void(Quenmar::GameData::Ref_MessageBox, std::vector<rt::FormatArg>,
                   QmUtilScreens::Answer)>
    QmUtilScreens::MsgBox;
std::function<bool()> QmUtilScreens::IsCashShopShown;
std::function<void(Quenmar::GameData::Type_ShopTapType)> QmUtilScreens::SetCashShopTabAndRefresh;
std::function<void(Quenmar::GameData::Type_ShopTapType)> QmUtilScreens::BeginCashShop;
std::function<void(Quenmar::GameData::Ref_FreeBundleString, std::vector<rt::FormatArg>,
                   QmUtilScreens::Answer)>
    QmUtilScreens::MsgBoxFree;
std::function<void(int32_t)> QmUtilScreens::BeginMode;
std::function<bool(Quenmar::GameData::Ref_UiLinkType)> QmUtilScreens::IsPlaceByUILinkTypeObject;
std::function<void(Quenmar::GameData::Ref_UiLinkType)> QmUtilScreens::OpenLinkScreen;
std::function<void(const std::string&)> QmUtilScreens::ShowInventoryExtendWindow;
std::function<void()> QmUtilScreens::ShowDressRoomExtendWindow;

void QmUtilScreens::Reset() {
  MsgBox = nullptr;
  IsCashShopShown = nullptr;
  SetCashShopTabAndRefresh = nullptr;
  BeginCashShop = nullptr;
  MsgBoxFree = nullptr;
  BeginMode = nullptr;
  IsPlaceByUILinkTypeObject = nullptr;
  OpenLinkScreen = nullptr;
  ShowInventoryExtendWindow = nullptr;
  ShowDressRoomExtendWindow = nullptr;
}
