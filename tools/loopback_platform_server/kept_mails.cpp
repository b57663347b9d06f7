/*
 * Applies the player's reads, deletions and claims to the scripted mails at the moment they are
 * listed or counted. Answer either records an action under the mail's id or, for a page or an
 * unread count, picks the box's mails and passes each through Listed, which returns a copy with
 * the records applied. Claims are kept as a number per mail, so they rely on the script giving a
 * mail's attachments in the same order each time.
 */
#include "kept_mails.h"

#include <algorithm>
#include <cctype>

namespace loopback {

namespace {

using Json = KeptMails::Json;

// A listed mail keeps its members in "message" or at its top.
const Json& Fields(const Json& entry) {
  auto nested = entry.find("message");
  return nested != entry.end() && nested->is_object() ? *nested : entry;
}
Json& Fields(Json& entry) {
  auto nested = entry.find("message");
  return nested != entry.end() && nested->is_object() ? *nested : entry;
}

std::string TextOf(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> TextsOf(const Json& object, const char* key) {
  std::vector<std::string> texts;
  if (!object.is_object()) return texts;
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return texts;
  for (const Json& t : *it)
    if (t.is_string()) texts.push_back(t.get<std::string>());
  return texts;
}

// Scripts and the platform spell a state either way ("Unread", "unread").
std::string StateOf(const Json& entry) {
  std::string state = TextOf(Fields(entry), "state");
  // tolower is undefined for a negative char, so each byte is passed as an unsigned char.
  std::transform(state.begin(), state.end(), state.begin(), [](unsigned char c) { return std::tolower(c); });
  return state;
}

Json* ItemsOf(Json& entry) {
  // The entry's own items are tried before those in its message. The pointer reaches into the
  // entry and holds only until members are added or removed there.
  for (Json* at : {&entry, &Fields(entry)}) {
    auto it = at->find("items");
    if (it != at->end() && it->is_array()) return &*it;
  }
  return nullptr;
}

}  // namespace

Json KeptMails::Listed(const Json& entry) const {
  if (!entry.is_object()) return entry;
  const std::string id = TextOf(Fields(entry), "messageId");
  if (deleted_.count(id)) return nullptr;
  Json listed = entry;
  if (read_.count(id)) Fields(listed)["state"] = "read";
  auto claimed = claimed_.find(id);
  // Looked up after the state is set: ordered_json keeps its members in a vector, so adding a
  // state could move the items.
  Json* items = ItemsOf(listed);
  if (claimed != claimed_.end() && items && !items->empty()) {
    // With three attachments and two claims, the third is left; claims beyond the list's size take
    // what there is. A mail scripted without attachments skips this block and stays listed.
    const size_t gone = std::min(claimed->second, items->size());
    items->erase(items->begin(), items->begin() + static_cast<std::ptrdiff_t>(gone));
    // Its last attachment taken, the mail is gone with it.
    if (items->empty()) return nullptr;
  }
  return listed;
}

void KeptMails::Answer(const std::string& uri, const Json& request, const Json& scriptedList, Json& content) {
  if (!content.is_object()) return;
  if (uri == kReadUri) {
    for (const std::string& id : TextsOf(request, "messageIds")) read_.insert(id);
    return;
  }
  if (uri == kDeleteUri) {
    for (const std::string& id : TextsOf(request, "messageIds")) deleted_.insert(id);
    return;
  }
  if (uri == kClaimUri) {
    const std::string id = TextOf(request, "messageId");
    // One call takes one attachment, the first still left; Listed cuts that many from the front.
    if (!id.empty()) ++claimed_[id];
    return;
  }
  if (uri == kClaimAllUri) {
    // Every attachment asked for is served: the answer lists each as given.
    const std::vector<std::string> ids = TextsOf(request, "messageIds");
    auto data = content.find("data");
    if (data == content.end() || !data->is_object()) return;
    auto listed = data->find("attachedBenefits");
    if (listed == data->end() || !listed->is_array() || !listed->empty()) return;
    // A named local, because the two references below must stay bound to a living array when the
    // request names no items or amounts.
    const Json none = Json::array();
    const Json& itemIds = request.is_object() && request.contains("itemIds") ? request["itemIds"] : none;
    const Json& amounts = request.is_object() && request.contains("amounts") ? request["amounts"] : none;
    for (size_t i = 0; i < ids.size(); ++i) {
      // The three lists run in parallel, one attachment per position, so an id named twice counts
      // two claims. A missing item id or amount is answered as 0.
      ++claimed_[ids[i]];
      const Json item = i < itemIds.size() ? itemIds[i] : Json(0);
      const Json amount = i < amounts.size() ? amounts[i] : Json(0);
      listed->push_back({{"messageId", ids[i]},
                         {"itemId", item},
                         {"itemAmount", amount},
                         {"state", 0},
                         {"addingUserItemResult", {{"itemId", item}, {"itemCnt", amount}, {"ids", Json::array({i + 1})}}}});
    }
    return;
  }
  // A box's page or its unread count: the box's scripted mails (those naming none are in every box).
  const std::string box = TextOf(request, "messageBoxId");
  // The page's mails are in the content being answered, the count's in the script's list. Listed
  // returns copies, so the content can be rewritten further down.
  const Json& source = uri == kListUri ? content : scriptedList;
  auto scripted = source.is_object() ? source.find("messages") : source.end();
  Json kept = Json::array();
  if (scripted != source.end() && scripted->is_array())
    for (const Json& entry : *scripted) {
      const std::string of = TextOf(Fields(entry), "messageBoxId");
      if (!of.empty() && of != box) continue;
      Json listed = Listed(entry);
      if (!listed.is_null()) kept.push_back(std::move(listed));
    }
  if (uri == kUnreadUri) {
    // The scripted count less the box's scripted unread mails read, deleted or emptied here.
    int64_t done = 0;
    if (scripted != source.end() && scripted->is_array())
      for (const Json& entry : *scripted) {
        const std::string of = TextOf(Fields(entry), "messageBoxId");
        // A mail not scripted as unread takes nothing off the count. With a count of 5, two unread
        // mails read here and one deleted give 2; the floor of 0 covers a scripted count smaller
        // than its list.
        if ((!of.empty() && of != box) || StateOf(entry) != "unread") continue;
        const Json listed = Listed(entry);
        if (listed.is_null() || StateOf(listed) != "unread") ++done;
      }
    auto count = content.find("count");
    if (count != content.end() && count->is_number_integer())
      content["count"] = std::max<int64_t>(0, count->get<int64_t>() - done);
    return;
  }
  // The page asked for lists only the states it names.
  const std::vector<std::string> states = TextsOf(request, "states");
  Json page = Json::array();
  // The filter runs on the mails after Listed, so one read here is matched as read and no longer
  // as unread.
  for (Json& m : kept)
    if (states.empty() || std::find(states.begin(), states.end(), StateOf(m)) != states.end())
      page.push_back(std::move(m));
  // The size has to be taken before the page is moved into the content.
  content["totalCount"] = static_cast<int64_t>(page.size());
  content["messages"] = std::move(page);
}

}  // namespace loopback
