/*
 * Remembers what players write, edit, love, remove and send as gifts, and merges it into the
 * scripted replies when these are read back. Answer is one chain of branches by uri: the writing
 * ones store records, edits or marks, the reading ones put kept records before the scripted ones
 * and apply those marks. Records are not changed or erased after they are stored; edits, loves and
 * removals lie beside them by id, so they work on scripted records too. One counter numbers new
 * ids and gift rows alike.
 */
#include "kept_writes.h"

#include <algorithm>

namespace loopback {

namespace {

using Json = KeptWrites::Json;

constexpr const char* kWriteEntry = "dovrel_game://v1/timeline/writeGuestBook";
constexpr const char* kEditEntry = "dovrel_social://v1/guestbook/modifyGuestBook";
constexpr const char* kRemoveEntry = "dovrel_social://v1/guestbook/removeGuestBook";
constexpr const char* kRemoveAllEntries = "dovrel_social://v1/guestbook/removeAllGuestBook";
constexpr const char* kWriteReply = "dovrel_social://v1/guestbook/writeGuestBookComment";
constexpr const char* kEditReply = "dovrel_social://v1/guestbook/modifyGuestBookComment";
constexpr const char* kRemoveReply = "dovrel_social://v1/guestbook/removeGuestBookComment";
constexpr const char* kEntries = "dovrel_social://v1/guestbook/getGuestBooks";
constexpr const char* kWriteArticle = "dovrel_game://v1/timeline/writeUserArticle";
constexpr const char* kWriteFeedArticle = "dovrel_game://v1/timeline/writeGameFeedArticle";
constexpr const char* kLoveArticle = "dovrel_social://v1/timeline/article/preferArticle";
constexpr const char* kLovers = "dovrel_social://v1/timeline/article/getLoveReaders";
constexpr const char* kRemoveArticle = "dovrel_social://v1/timeline/article/removeArticle";
constexpr const char* kArticleIds = "dovrel_social://v1/timeline/article/getArticleIds";
constexpr const char* kAuthorArticleIds = "dovrel_social://v1/timeline/article/getArticleIdsOfAuthor";
constexpr const char* kArticles = "dovrel_social://v1/timeline/article/getArticles";
constexpr const char* kArticle = "dovrel_social://v1/timeline/article/getArticle";
constexpr const char* kSendGift = "dovrel_game://v1/shop/buy/present";
constexpr const char* kSentGifts = "dovrel_game://v1/shop/get/presentHistories";
constexpr int64_t kNoticeType = 2;  // a book's notice is its own request's, not an entry of the list
constexpr int64_t kLoved = 1;       // an article's preferenceType when the reader loves it

std::string TextOf(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A request without an offset counts as the first page; an offset that is not an integer does not.
// Kept records are added on the first page alone, or they would be repeated on each one.
bool FirstPage(const Json& request) {
  auto offset = request.is_object() ? request.find("offset") : request.end();
  return offset == request.end() || (offset->is_number_integer() && offset->get<int64_t>() == 0);
}

// A missing list is created empty, so kept records can be shown even where the script names none.
// Null means the member holds something other than an array. The data must be an object, which
// Answer checks first.
Json* ArrayIn(Json& data, const char* key) {
  auto it = data.find(key);
  if (it == data.end()) it = data.emplace(key, Json::array()).first;
  return it->is_array() ? &*it : nullptr;
}

}  // namespace

bool KeptWrites::Handles(const std::string& uri) {
  for (const char* handled : {kWriteEntry, kEditEntry, kRemoveEntry, kRemoveAllEntries, kWriteReply, kEditReply, kRemoveReply, kEntries,
                              kWriteArticle, kWriteFeedArticle, kRemoveArticle, kArticleIds, kAuthorArticleIds,
                              kArticles, kArticle, kLoveArticle, kLovers, kSendGift, kSentGifts})
    if (uri == handled) return true;
  return false;
}

// Any kind but "guestBook" is searched by articleId, so gift rows cannot be found this way. The
// pointer holds until the next record of that kind is pushed, since the vector may then move.
// Removed records are found as well, because removal leaves them in place.
Json* KeptWrites::Find(const std::string& kind, const std::string& id) {
  const char* key = kind == "guestBook" ? "guestBookId" : "articleId";
  for (Json& record : kept_[kind])
    if (TextOf(record, key) == id) return &record;
  return nullptr;
}

// Null for a removed record, else a copy with the edited members laid over it: a kept content "a"
// with an edit to "b" shows "b", and the other members stay as written.
Json KeptWrites::Shown(const Json& record, const char* idKey) const {
  const std::string id = TextOf(record, idKey);
  if (removed_.count(id)) return nullptr;
  Json shown = record;
  if (auto edit = edits_.find(id); edit != edits_.end())
    for (const auto& [key, value] : edit->second.items()) shown[key] = value;
  return shown;
}

void KeptWrites::ShowLove(const std::string& player, Json& article) const {
  if (!article.is_object()) return;
  auto love = loved_.find({player, TextOf(article, "articleId")});
  // No mark means the player never changed her love here, which differs from a mark of false; the
  // article then stays as it is.
  if (love == loved_.end()) return;
  const bool was = article.value("preferenceType", int64_t{0}) == kLoved;
  // The count already includes a love the article shows, so it moves only on a difference. An
  // article with 4 loves not loved by the player becomes 5 once she loves it; one of 4 that she
  // loved becomes 3 when she takes it back.
  if (was == love->second) return;
  const int64_t count = article.value("loveCount", int64_t{0}) + (love->second ? 1 : -1);
  article["loveCount"] = std::max<int64_t>(count, 0);
  article["preferenceType"] = love->second ? kLoved : 0;
}

void KeptWrites::Answer(const std::string& uri, const std::string& player, std::optional<int64_t> level,
                        const Json& request, Json& data, int64_t nowMs) {
  if (!data.is_object()) return;
  if (uri == kWriteEntry || uri == kWriteArticle || uri == kWriteFeedArticle) {
    const bool entry = uri == kWriteEntry;
    const char* kind = entry ? "guestBook" : "article";
    auto record = data.find(kind);
    if (record == data.end() || !record->is_object()) return;
    if (entry && record->value("type", int64_t{0}) == kNoticeType) return;
    // The script names one id for every write: a second write gets an id of its own.
    const char* idKey = entry ? "guestBookId" : "articleId";
    // Find also sees removed records, so the id of a removed one is not used again; the new record
    // would otherwise be hidden by the old mark in removed_. The new id goes into the reply's
    // record, so the client learns the id it must use later.
    if (Find(kind, TextOf(*record, idKey)) || TextOf(*record, idKey).empty())
      (*record)[idKey] = std::string(entry ? "gb-w" : "art-w") + std::to_string(next_++);
    // The player's texts are filled as the reply is sent; the author page matches the id itself.
    if (!entry && (TextOf(*record, "authorId").empty() || TextOf(*record, "authorId") == "{player}"))
      (*record)["authorId"] = player;
    // Stored after the id and the author are set, since later lookups go by both.
    kept_[kind].push_back(*record);
    return;
  }
  if (uri == kEditEntry || uri == kWriteReply || uri == kEditReply || uri == kRemoveReply) {
    const std::string id = TextOf(request, "guestBookId");
    if (id.empty()) return;
    // The edit is kept under the entry's id whether or not the entry was written here, so a
    // scripted entry shows it too. Repeated edits gather in the same object.
    Json& edit = edits_[id];
    if (uri == kRemoveReply) {
      // Blank values are laid over the entry instead of dropping the edit, because the reply may
      // stand in the record itself and would show again.
      edit["comment"] = "";
      edit["commentTime"] = 0;
      return;
    }
    auto record = data.find("guestBook");
    if (record == data.end() || !record->is_object()) return;
    // An edit of the entry and a reply to it touch different members, so neither overwrites the
    // other. A member the answer lacks leaves the earlier edit as it was.
    for (const char* key : uri == kEditEntry ? std::vector<const char*>{"content", "modTime"}
                                             : std::vector<const char*>{"comment", "commentTime"})
      if (record->contains(key)) edit[key] = (*record)[key];
    // The answer shows the entry as kept (a scripted answer knows only its own fields).
    if (const Json* kept = Find("guestBook", id)) {
      // Built after the edit was stored, so the new text is in it. A removed entry gives null and
      // leaves the scripted answer.
      Json shown = Shown(*kept, "guestBookId");
      if (!shown.is_null()) *record = std::move(shown);
    }
    return;
  }
  if (uri == kLoveArticle) {
    const std::string id = TextOf(request, "articleId");
    auto add = request.is_object() ? request.find("addOrSubtract") : request.end();
    // A love taken back is stored as false and not erased; otherwise a love given by the script
    // would show again. A request without a boolean changes nothing.
    if (!id.empty() && add != request.end() && add->is_boolean()) loved_[{player, id}] = add->get<bool>();
    return;
  }
  if (uri == kLovers) {
    const std::string id = TextOf(request, "articeId");
    auto love = loved_.find({player, id});
    if (const Json* kept = Find("article", id)) {
      // The script's lovers are not those of an article written here: only the player may be.
      const bool loved = love != loved_.end() && love->second;
      data["players"] = Json::array();
      // The name is filled as the reply is sent; the level is the records' or her own article's.
      const bool own = TextOf(*kept, "authorId") == player;
      if (loved && FirstPage(request))
        data["players"].push_back({{"playerId", player},
                                   {"nickname", "{nickname}"},
                                   {"level", level ? Json(*level) : own ? kept->value("level", Json(0)) : Json(0)}});
      // The count is the same on every page, though the player is listed on the first page only.
      data["loveCount"] = loved ? 1 : 0;
      return;
    }
    // The count and the list as the player left them (a scripted list does not name the player).
    if (love == loved_.end() || !data.contains("loveCount") || !data["loveCount"].is_number_integer()) return;
    Json* players = ArrayIn(data, "players");
    if (!players) return;
    auto her = std::find_if(players->begin(), players->end(),
                            [&](const Json& p) { return TextOf(p, "playerId") == player; });
    const bool listed = her != players->end();
    // The scripted list already agrees with the player's choice, so neither the count nor the list
    // needs a change.
    if (listed == love->second) return;
    // loveCount is known to exist here, so this assignment adds no member and the players pointer
    // and the iterator stay usable. On a first page with 7 loves that does not list her, her love
    // gives 8 and puts her in front.
    data["loveCount"] = std::max<int64_t>(data["loveCount"].get<int64_t>() + (love->second ? 1 : -1), 0);
    // The newest lover leads the first page.
    if (listed)
      players->erase(her);
    else if (FirstPage(request))
      players->insert(players->begin(),
                      Json{{"playerId", player}, {"nickname", "{nickname}"}, {"level", level.value_or(0)}});
    return;
  }
  if (uri == kRemoveEntry || uri == kRemoveArticle) {
    const std::string id = TextOf(request, uri == kRemoveEntry ? "guestBookId" : "articleId");
    // Only the id is marked; the lists leave it out as they are built, whether the record is kept
    // or scripted.
    if (!id.empty()) removed_.insert(id);
    return;
  }
  if (uri == kRemoveAllEntries) {
    const std::string id = TextOf(request, "guestBookId");
    // The entries to drop are found when the book is next listed, since only the merged page shows
    // which ones are older.
    if (!id.empty()) clearedFrom_.insert(id);
    return;
  }
  if (uri == kEntries) {
    // The book's first page: the entries written to it, newest first, then the scripted ones.
    Json* listed = ArrayIn(data, "guestBooks");
    if (!listed) return;
    const std::string host = TextOf(request, "hostId");
    Json page = Json::array();
    if (FirstPage(request)) {
      const std::vector<Json>& kept = kept_["guestBook"];
      // Records are stored in the order written, so walking backwards gives the newest first.
      for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if (TextOf(*it, "hostId") == host)
          if (Json shown = Shown(*it, "guestBookId"); !shown.is_null()) page.push_back(std::move(shown));
    }
    for (const Json& entry : *listed)
      if (Json shown = Shown(entry, "guestBookId"); !shown.is_null()) page.push_back(std::move(shown));
    // A book emptied from an entry on loses that entry and every older one; newer ones stay.
    auto cleared = std::find_if(page.begin(), page.end(),
                                [&](const Json& e) { return clearedFrom_.count(TextOf(e, "guestBookId")) > 0; });
    // With a page of c, b, a cleared from b, c stays while b and a are marked as removed. The
    // marks must be set before the erase and keep both hidden later, when b is no longer there to
    // cut at. Entries written afterwards come before the cut and are not touched. Without a match,
    // cleared is the end and nothing happens.
    for (auto it = cleared; it != page.end(); ++it) removed_.insert(TextOf(*it, "guestBookId"));
    page.erase(cleared, page.end());
    *listed = std::move(page);
    return;
  }
  if (uri == kArticleIds || uri == kAuthorArticleIds) {
    // The newest first: the player's own written here on the feed's and on her page's first page.
    Json* ids = ArrayIn(data, "articleIds");
    if (!ids) return;
    const std::string author = TextOf(request, "authorId");
    // The feed takes the kept articles of every author, the author's page those whose authorId
    // equals the one asked for. An id that is not text cannot be matched with removed_ and passes
    // through.
    Json page = Json::array();
    if (FirstPage(request)) {
      const std::vector<Json>& kept = kept_["article"];
      for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if ((uri == kArticleIds || TextOf(*it, "authorId") == author) && !removed_.count(TextOf(*it, "articleId")))
          page.push_back(TextOf(*it, "articleId"));
    }
    for (const Json& id : *ids)
      if (!id.is_string() || !removed_.count(id.get<std::string>())) page.push_back(id);
    *ids = std::move(page);
    return;
  }
  if (uri == kArticles) {
    Json* articles = ArrayIn(data, "articles");
    if (!articles) return;
    Json listed = Json::array();
    auto asked = request.is_object() ? request.find("articleIds") : request.end();
    // Kept articles come first, in the order asked for, and unknown ids are skipped.
    if (asked != request.end() && asked->is_array())
      for (const Json& id : *asked)
        if (const Json* kept = id.is_string() ? Find("article", id.get<std::string>()) : nullptr) listed.push_back(*kept);
    // The first article written can carry the scripted id, so a scripted article whose id is kept
    // here is left out; it would be listed twice otherwise.
    for (Json& a : *articles)
      if (!Find("article", TextOf(a, "articleId")) && !removed_.count(TextOf(a, "articleId"))) listed.push_back(std::move(a));
    // Works on the copies in the reply, so the stored record keeps the count it was written with
    // and each reader gets her own view.
    for (Json& a : listed) ShowLove(player, a);
    *articles = std::move(listed);
    return;
  }
  if (uri == kArticle) {
    // A kept article replaces the scripted one as a copy; ShowLove then adjusts whichever of the
    // two is in the reply.
    if (const Json* kept = Find("article", TextOf(request, "articleId"))) data["article"] = *kept;
    if (auto article = data.find("article"); article != data.end()) ShowLove(player, *article);
    return;
  }
  if (uri == kSendGift) {
    // The history row of a gift sent, as the list of sent gifts shows it.
    Json sent = {{"seq", next_++},
                 {"presentShopId", request.value("presentShopId", Json(0))},
                 {"senderId", player},
                 {"receiverId", TextOf(request, "receiverId")},
                 {"presentMessageId", ""},
                 {"bonusMessageId", ""},
                 {"message", TextOf(request, "presentMessage")},
                 {"regTime", nowMs},
                 {"paymentTxId", 0}};
    kept_["present"].push_back(std::move(sent));
    return;
  }
  if (uri == kSentGifts) {
    Json* histories = ArrayIn(data, "histories");
    // Later pages stay as scripted; the first one lists the kept gifts, newest first, ahead of the
    // scripted rows.
    if (!histories || !FirstPage(request)) return;
    Json page = Json::array();
    const std::vector<Json>& kept = kept_["present"];
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) page.push_back(*it);
    for (Json& h : *histories) page.push_back(std::move(h));
    *histories = std::move(page);
  }
}

}  // namespace loopback
