#pragma once
// What the shop's set windows tell the shop window when it was made (nothing is made for it):
// the shop keeps the tab it shows for its next opening, or keeps its tab through the next
// refresh. The shop hears them for its life.

#include "runtime/base/signal.h"

class CDShopWindowAsks {
 public:
  static CDShopWindowAsks& Get() {
    static CDShopWindowAsks asks;
    return asks;
  }
  void SaveCurrentTab() { saveCurrentTab_.Raise(); }
  void KeepTab() { keepTab_.Raise(); }
  rt::Sink<void()> OnSaveCurrentTab() { return saveCurrentTab_.GetSink(); }
  rt::Sink<void()> OnKeepTab() { return keepTab_.GetSink(); }

 private:
  rt::Signal<void()> saveCurrentTab_;
  rt::Signal<void()> keepTab_;
};
