#pragma once
// How the guide book opens its detail and lock windows from its rows: an NPC's detail, a
// collection page's detail, and what obtains a locked NPC (which says whether it opened). The
// window asked hears the ask for its life.

#include <cstdint>

#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/signal.h"

class CDGuideBookData;

class CDGuideBookAsks {
 public:
  static CDGuideBookAsks& Get() {
    static CDGuideBookAsks asks;
    return asks;
  }
  QmWindowAsk<void(int32_t)> OpenNpcDetail{eQmWindowType::Book_Info};
  QmWindowAsk<void(const CDGuideBookData&)> OpenCollectionDetail{eQmWindowType::Book_Info};

  // The lock window's answer: false when none heard or it did not open.
  bool OpenLockInfo(const CDGuideBookData& page) {
    bool opened = false;
    openLockInfo_.Raise(page, opened);
    return opened;
  }
  // The lock window the window manager holds answers into `opened`.
  rt::Sink<void(const CDGuideBookData&, bool& opened)> OnOpenLockInfo() { return openLockInfo_.GetSink(); }
  static constexpr eQmWindowType kLockInfoType = eQmWindowType::Book_NPC_Lock_Info;

 private:
  rt::Signal<void(const CDGuideBookData&, bool&)> openLockInfo_;
};
