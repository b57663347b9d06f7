#include "written_comments.h"

#include <algorithm>

namespace loopback {

namespace {

std::string TextOf(const WrittenComments::Json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The three requests of one kind of comment and the request member naming their article.
struct Kind {
  const char* write;
  const char* list;
  const char* remove;
  const char* articleKey;
  bool filterScripted;  // a scripted page lists the asked article's comments only
};
constexpr Kind kKinds[] = {
    {WrittenComments::kWriteUri, WrittenComments::kListUri, WrittenComments::kDeleteUri, "articleId", true},
    {WrittenComments::kBoardWriteUri, WrittenComments::kBoardListUri, WrittenComments::kBoardDeleteUri, "guildBoardId",
     false}};

const Kind* KindOf(const std::string& uri) {
  for (const Kind& kind : kKinds)
    if (uri == kind.write || uri == kind.list || uri == kind.remove) return &kind;
  return nullptr;
}

}  // namespace

bool WrittenComments::Handles(const std::string& uri) { return KindOf(uri) != nullptr; }

void WrittenComments::Answer(const std::string& uri, const Json& request, Json& data) {
  const Kind* kind = KindOf(uri);
  if (!kind) return;
  const std::string article = TextOf(request, kind->articleKey);
  if (article.empty() || !data.is_object()) return;
  const std::string keptKey = std::string(kind->list) + "\n" + article;
  if (uri == kind->write) {
    auto comment = data.find("comment");
    if (comment == data.end() || !comment->is_object()) return;
    std::vector<Json>& kept = kept_[keptKey];
    int64_t no = comment->value("commentNo", int64_t{1});
    for (const Json& c : kept) no = std::max(no, c.value("commentNo", int64_t{0}) + 1);
    (*comment)["articleId"] = article;
    (*comment)["commentNo"] = no;
    kept.push_back(*comment);
    return;
  }
  if (uri == kind->remove) {
    auto found = kept_.find(keptKey);
    auto no = request.is_object() ? request.find("commentNo") : request.end();
    if (found == kept_.end() || no == request.end() || !no->is_number_integer()) return;
    std::erase_if(found->second, [&](const Json& c) { return c.value("commentNo", int64_t{0}) == no->get<int64_t>(); });
    return;
  }
  // The list: a scripted page names one article's comments (those naming none count as the asked
  // article's); another article's first page holds its own kept ones only. A page without its
  // list is left as scripted.
  auto scripted = data.find("comments");
  if (scripted == data.end() || !scripted->is_array()) return;
  auto offset = request.is_object() ? request.find("offset") : request.end();
  const bool first = offset == request.end() || (offset->is_number_integer() && offset->get<int64_t>() == 0);
  Json listed = Json::array();
  for (const Json& c : *scripted)
    if (const std::string of = TextOf(c, "articleId"); !kind->filterScripted || of.empty() || of == article)
      listed.push_back(c);
  const bool scriptedHere = !listed.empty() || !kind->filterScripted;
  int64_t count = scriptedHere ? data.value("commentCount", int64_t{0}) : 0;
  if (auto found = kept_.find(keptKey); found != kept_.end()) {
    count += static_cast<int64_t>(found->second.size());
    if (first)
      for (const Json& c : found->second) listed.push_back(c);
  }
  data["comments"] = std::move(listed);
  data["commentCount"] = count;
}

}  // namespace loopback
