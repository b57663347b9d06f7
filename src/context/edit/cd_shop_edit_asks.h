#pragma once
// How the shop edit's placement circle hands the goods to place to the shop edit bar (window
// type Shop_Edit_Bottom): the bar it reaches (the last one made, else the window manager's)
// takes them, or refuses them. The bar hears the ask for its life.

#include <optional>

#include "runtime/base/signal.h"

namespace Quenmar::GameData {
class DBC_ShopGoods;
}

class CDShopEditAsks {
 public:
  static CDShopEditAsks& Get() {
    static CDShopEditAsks asks;
    return asks;
  }
  // Whether the bar took the goods; none when no bar answered.
  std::optional<bool> SetShopEditBottom(const Quenmar::GameData::DBC_ShopGoods* goods) {
    std::optional<bool> taken;
    setShopEditBottom_.Raise(goods, taken);
    return taken;
  }
  rt::Sink<void(const Quenmar::GameData::DBC_ShopGoods*, std::optional<bool>& taken)> OnSetShopEditBottom() {
    return setShopEditBottom_.GetSink();
  }

 private:
  rt::Signal<void(const Quenmar::GameData::DBC_ShopGoods*, std::optional<bool>&)> setShopEditBottom_;
};
