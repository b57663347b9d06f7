#pragma once
// What the request board's details and item choice tell the board when it was made (nothing is
// made for it): the own request's details opened (shown again when the board shows), the own
// request shared (its row takes the share time), a request accepted, and the wanted item the
// board was opened for, taken once by the item choice. The board hears them for its life.

#include <memory>
#include <optional>

#include "runtime/base/signal.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDRequestItem;

class CDRequestBoardAsks {
 public:
  static CDRequestBoardAsks& Get() {
    static CDRequestBoardAsks asks;
    return asks;
  }
  void OwnInfoOpened() { ownInfoOpened_.Raise(); }
  void OwnShared(const std::shared_ptr<CDRequestItem>& own) { ownShared_.Raise(own); }
  // Whether a board heard it.
  bool RequestAccepted() {
    bool heard = false;
    requestAccepted_.Raise(heard);
    return heard;
  }
  // The wanted item when the board was opened for one (it may be none); nullopt otherwise.
  std::optional<const Quenmar::GameData::DBC_ItemData*> TakeWantedItem() {
    std::optional<const Quenmar::GameData::DBC_ItemData*> wanted;
    takeWantedItem_.Raise(wanted);
    return wanted;
  }

  rt::Sink<void()> OnOwnInfoOpened() { return ownInfoOpened_.GetSink(); }
  rt::Sink<void(const std::shared_ptr<CDRequestItem>&)> OnOwnShared() { return ownShared_.GetSink(); }
  rt::Sink<void(bool& heard)> OnRequestAccepted() { return requestAccepted_.GetSink(); }
  // The board the window manager holds answers into `wanted`.
  rt::Sink<void(std::optional<const Quenmar::GameData::DBC_ItemData*>& wanted)> OnTakeWantedItem() {
    return takeWantedItem_.GetSink();
  }

 private:
  rt::Signal<void()> ownInfoOpened_;
  rt::Signal<void(const std::shared_ptr<CDRequestItem>&)> ownShared_;
  rt::Signal<void(bool&)> requestAccepted_;
  rt::Signal<void(std::optional<const Quenmar::GameData::DBC_ItemData*>&)> takeWantedItem_;
};
