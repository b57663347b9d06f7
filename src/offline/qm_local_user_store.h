#pragma once
// The keyed store of local users: one aggregate per user id, in key order. It keeps its own
// copies, so an aggregate a caller goes on changing changes nothing stored until it is stored
// again. The game flow owns the store it reads from and writes to its file, and hands it to the
// local rules (QmNetFunction::SetLocalUserStore).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct QmDBUser;

// A user record of a file that was left out of the store: its id, its JSON text (as the file's
// "Datas" entry) and why (the member that failed and the kind of value met).
struct QmSetAsideUser {
  std::string userid;
  std::string json;
  std::string why;
};

class QmLocalUserStore {
 public:
  using Map = std::map<std::string, std::shared_ptr<QmDBUser>>;

  // False, keeping the stored user, when the id is taken.
  bool Register(const std::string& userid, const QmDBUser& user);
  // False, storing nothing, for an id not stored.
  bool Store(const std::string& userid, const QmDBUser& user);
  // The stored user itself (for reading only), or none.
  const QmDBUser* Find(const std::string& userid) const;
  bool Remove(const std::string& userid) { return users_.erase(userid) > 0; }
  const Map& All() const { return users_; }
  void Clear() { users_.clear(); }

  // The file's text: {"Datas": {user id: user, ...}}. Change logs are not written.
  std::optional<std::string> ToJson() const;
  // Replaces the store by the users of a file's text; false (the store untouched) when the text
  // is not of that form. A user record that does not map, or has no profile, is left out alone
  // (the others load) and handed back in `setAside`; each is named in the log, and negative
  // money of a loaded user too.
  bool FromJson(std::string_view text, std::vector<QmSetAsideUser>* setAside = nullptr);

 private:
  Map users_;
};
