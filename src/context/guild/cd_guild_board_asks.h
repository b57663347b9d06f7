#pragma once
// How the guild board's windows open one another: a post tapped on the board opens in the post
// window, which keeps the board it came from (the board's Component) to mirror its changes
// there. The post window hears the ask for its life.

#include <memory>

#include "foundation/ui_services/qm_window_ask.h"

namespace rt {
class Component;
}
struct GuildBoard;

class CDGuildBoardAsks {
 public:
  static CDGuildBoardAsks& Get() {
    static CDGuildBoardAsks asks;
    return asks;
  }
  QmWindowAsk<void(const std::shared_ptr<GuildBoard>&, rt::Component*)> OpenPost{eQmWindowType::Guild_Timeline_Post};
};
