// A guest book of 50 entries (every other one with the owner's reply, texts of several lengths, so
// rows differ in height) laid out into a 620 x 700 list of the guest-book row template that has
// made no row yet, the visible rows made and filled (goal 3 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "context/social/cd_guest_book.h"
#include "network/messages/social_records.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"

#include "bench_row_list.h"

namespace {

using Slot = QmUILayoutGuestBookSlot;

GuestBookJson Part(int i, const char* who) {
  GuestBookJson part;
  part.userId = std::string(who) + std::to_string(i);
  part.nickName = std::string(who) + " " + std::to_string(i);
  part.level = 1 + i % 60;
  std::string text = "Lovely home! ";
  for (int k = 0; k < i % 6; ++k) text += "The garden by the pond is the best part of the visit. ";
  part.content = text;
  return part;
}

class GuestBookList : public bench_support::RowList<Slot> {
 public:
  explicit GuestBookList(int entries) : RowList("social/GuestBookSlot.template", "") {
    for (int i = 0; i < entries; ++i) {
      auto entry = std::make_shared<GuestBook>();
      entry->guestBookId = "g" + std::to_string(i);
      entry->hostId = std::string("me");
      entry->guestId = "guest" + std::to_string(i);
      entry->nickname = "guest " + std::to_string(i);
      entry->level = 1 + i % 60;
      entry->regTime = 1780272000000 - int64_t{i} * 61000;
      std::optional<GuestBookJson> reply;
      if (i % 2 == 0) {
        reply = Part(i, "me");
        entry->commentTime = entry->regTime + 30000;
      }
      Add(std::make_shared<Slot::GuestBookSlotData>(entry, false, false, Part(i, "guest"), reply, Panel()));
    }
    Settle();
  }
};

void BM_GuestBook50EntriesIntoANewList(benchmark::State& state) {
  bench_support::TimeBuildIntoANewList(state, [] { return std::make_unique<GuestBookList>(50); });
}
BENCHMARK(BM_GuestBook50EntriesIntoANewList)->Unit(benchmark::kMillisecond);

}  // namespace
