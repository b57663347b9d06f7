#include "platform/ov_message.h"

#include "platform/ov_reply_reader.h"
#include "runtime/engine/log.h"

using State = OVMessage::OVMessageState;
using ItemState = OVItem::OVItemState;

const std::vector<std::pair<State, const char*>>& OVEnumNames<State>::Values() {
  static const std::vector<std::pair<State, const char*>> values = {
      {State::Unread, "unread"}, {State::Read, "read"}, {State::Expired, "expired"},
      {State::Deleted, "deleted"}};
  return values;
}

const std::vector<std::pair<ItemState, const char*>>& OVEnumNames<ItemState>::Values() {
  // The service's texts for 0 are not known: all three names read as 0.
  static const std::vector<std::pair<ItemState, const char*>> values = {
      {ItemState::Unconfirmed, "unconfirmed"}, {ItemState::Registered, "registered"},
      {ItemState::Sent, "sent"}, {ItemState::Confirmed, "confirmed"},
      {ItemState::Expired, "expired"}};
  return values;
}

namespace {
std::optional<std::string> Text(const OVObject& o, const char* key) {
  return SKObjectExt::GetValueOrDefault<std::optional<std::string>>(o, key, std::nullopt);
}
int64_t Whole(const OVObject& o, const char* key) {
  return SKObjectExt::GetValueOrDefault<int64_t>(o, key, 0);
}
}  // namespace

std::optional<std::string> OVItem::itemId() const { return Text(*this, "itemId"); }
std::optional<std::string> OVItem::itemCode() const { return Text(*this, "itemCode"); }
int64_t OVItem::quantity() const { return Whole(*this, "quantity"); }
int64_t OVItem::validateTime() const { return Whole(*this, "validityTime"); }
int64_t OVItem::expiryTime() const { return Whole(*this, "expiredTime"); }
ItemState OVItem::state() const {
  return SKObjectExt::GetEnumValueOrDefault(*this, "state", ItemState::Expired);
}

std::optional<OVMessage> OVMessage::Build(OVDictionaryPtr dictionary, std::string* failure) {
  OVMessage message;
  message.Update(dictionary);
  OVListPtr items = SKObjectExt::GetValueOrDefault<OVListPtr>(message, keyItems, nullptr);
  if (items) {
    for (const OVValue& element : *items) {
      if (element.IsNull()) {
        message.items_.emplace_back(MakeOVDictionary());
        continue;
      }
      OVDictionaryPtr entry = element.AsDictionary();
      if (!entry) {
        if (failure) *failure = "an item of a message is not an object";
        return std::nullopt;
      }
      message.items_.emplace_back(entry);
    }
  }
  OVDictionaryPtr nested =
      SKObjectExt::GetValueOrDefault<OVDictionaryPtr>(message, keyMessage, nullptr);
  if (nested) {
    for (const auto& [key, value] : *nested) message.Set(key, value);
  }
  return message;
}

OVMessage::OVMessage(OVDictionaryPtr dictionary) {
  std::optional<OVMessage> built = Build(std::move(dictionary), nullptr);
  if (built) *this = std::move(*built);
}

std::optional<std::string> OVMessage::messageId() const { return Text(*this, keyMessageId); }
std::optional<std::string> OVMessage::messageBoxId() const {
  return Text(*this, keyMessageBoxId);
}
State OVMessage::state() const {
  return SKObjectExt::GetEnumValueOrDefault(*this, keyMessageState, State::Expired);
}
std::optional<std::string> OVMessage::senderId() const { return Text(*this, keySenderId); }
std::optional<std::string> OVMessage::title() const { return Text(*this, keyTitle); }
std::optional<std::string> OVMessage::body() const { return Text(*this, keyBody); }
int64_t OVMessage::readTime() const { return Whole(*this, keyConfirmedTime); }
int64_t OVMessage::expiryTime() const { return Whole(*this, keyExpiryTime); }
OVDictionaryPtr OVMessage::resourceMap() const {
  return SKObjectExt::GetValueOrDefault<OVDictionaryPtr>(*this, keyResourceMap, nullptr);
}

std::vector<std::string> OVMessage::StateTexts(int states) {
  std::vector<std::string> texts;
  if (states & static_cast<int>(State::Read)) texts.push_back("read");
  if (states & static_cast<int>(State::Unread)) texts.push_back("unread");
  if (states & static_cast<int>(State::Deleted)) texts.push_back("deleted");
  if (states & static_cast<int>(State::Expired)) texts.push_back("expired");
  return texts;
}

std::vector<std::optional<std::string>> OVMessage::UnreadIds(
    const std::vector<OVMessage>& messages) {
  std::vector<std::optional<std::string>> ids;
  for (const OVMessage& m : messages)
    if (m.state() == State::Unread) ids.push_back(m.messageId());
  return ids;
}

std::vector<std::optional<std::string>> OVMessage::AllIds(const std::vector<OVMessage>& messages) {
  std::vector<std::optional<std::string>> ids;
  for (const OVMessage& m : messages) ids.push_back(m.messageId());
  return ids;
}

OVResultWith<OVMessage::OVMessageResponse> OVMessage::ReadMessagesReply(
    const OVResult& result, const OVDictionaryPtr& content) {
  OVMessageResponse response;
  if (!result.isSuccess()) {
    OVDebug::Error("OVMessage::LoadMessages result : " + result.ToString());
    return OVResultWith<OVMessageResponse>(result, response);
  }
  try {
    std::optional<int64_t> next = OVReplyReader::Whole(content, "nextPageKey");
    response.nextPageKey = next ? *next : PageKeyEnd;
    response.maxCount = static_cast<int32_t>(OVReplyReader::Whole(content, "maxCount").value_or(0));
    response.totalCount =
        static_cast<int32_t>(OVReplyReader::Whole(content, "totalCount").value_or(0));
    if (OVListPtr messages = OVReplyReader::List(content, "messages")) {
      rt::Debug::Log("Count : " + std::to_string(messages->size()));
      for (const OVValue& element : *messages) {
        OVDictionaryPtr entry = element.AsDictionary();
        if (!entry) throw OVReplyShapeError("a message entry is not an object");
        std::string failure;
        std::optional<OVMessage> message = Build(entry, &failure);
        if (!message) throw OVReplyShapeError(failure);
        response.messages.push_back(std::move(*message));
      }
    }
    OVDebug::Debug("OVMessage::LoadMessages result : " + result.ToString());
    return OVResultWith<OVMessageResponse>(result, std::move(response));
  } catch (const OVReplyShapeError& error) {
    return OVResultWith<OVMessageResponse>(
        OVReplyReader::ShapeFailure("OVMessage::LoadMessages", error), std::nullopt);
  }
}

OVResultWith<int32_t> OVMessage::ReadUnreadCountReply(const OVResult& result,
                                                      const OVDictionaryPtr& content) {
  if (!result.isSuccess()) {
    OVDebug::Error("OVMessage::LoadUnreadMessageCount result : " + result.ToString());
    return OVResultWith<int32_t>(result, 0);
  }
  try {
    int32_t count = static_cast<int32_t>(OVReplyReader::Whole(content, "count").value_or(0));
    OVDebug::Debug("OVMessage::LoadUnreadMessageCount result : " + result.ToString());
    return OVResultWith<int32_t>(result, count);
  } catch (const OVReplyShapeError& error) {
    return OVResultWith<int32_t>(
        OVReplyReader::ShapeFailure("OVMessage::LoadUnreadMessageCount", error), 0);
  }
}
