#pragma once
// Greetings the avatar says to visitors: the player's own six lines for editing and, while
// visiting, the host's lines (table lines stand in where a player set none). A host's lines are
// other players' text: they leave here escaped for the label markup.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

struct UserInfo;
struct VisitToOtherHomeRes;
struct GetGreetingsRes;

class CDProfileGreeting : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDProfileGreeting);
  // Kinds of the friend-script table.
  enum Kind : int32_t { FSGETHEART = 1, FSEATFOOD = 2, FSSITCHAIR = 3 };

  QM_BINDABLE(PropertyString, std::optional<std::string>, HeartMessage01)
  QM_BINDABLE(PropertyString, std::optional<std::string>, HeartMessage02)
  QM_BINDABLE(PropertyString, std::optional<std::string>, HeartMessage03)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FoodMessage01)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FoodMessage02)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FoodMessage03)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PopupEdit_Title)

  std::map<int32_t, std::vector<std::string>> m_DBCMsg;
  std::map<int32_t, std::vector<std::string>> m_VisitMsg;
  bool m_bGreetingSetting = false;
  bool m_bNeedReqGreetring = true;

  void InitDBCMsg();
  void SetByDB(const UserInfo* userInfo);
  // The host's lines of a visit; every visit replaces the previous host's.
  void SetVisitMessage(const VisitToOtherHomeRes* res);
  // A line of the host for that kind, escaped for label markup ("" when there is none).
  std::string GetVisitMessage(int32_t kind) const;
  static std::vector<std::string> GetRandomGreetingList(const std::vector<std::string>* lines, size_t n);
  void SetRandomMessage();
  void SetGreetingMessage(const GetGreetingsRes* res);
  std::string GetGreetingMessage(int32_t kind, int32_t index);
  void SetGreetingMessage(int32_t kind, const std::string& text, int32_t index);

 private:
  PropertyString* Line(int32_t kind, int32_t index);
  bool dbcBuilt_ = false;
};
