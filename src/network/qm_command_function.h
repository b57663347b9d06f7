#pragma once
// The command function: one object per send that holds the caller's typed handler, its argument
// object and the four common hooks, and runs them in their fixed order:
//   pre-result hook -> base pre-response hook -> handler -> base post-response hook
//   -> (later, once the engine has judged the result) post-result hook.
// The base hooks run only around a mapped response; the post-result hook only when neither the
// pre-result hook nor the handler took the code (answered PassThrough). Data that does not map
// to the response makes the reply a failure with kMalformedReply (held, as a failed attempt is),
// never a success with a default response.
//
// The logic lives in QmCommandFunctionBase, which maps by the response type's description;
// QmCommandFunction<TRes, TArgs> only calls the typed handler.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/tables/ref_cmd_result.h"
#include "network/messages/orvik_envelope.h"
#include "platform/ov_value.h"

using Quenmar::GameData::Ref_CmdResult;

enum class eCommonResponse : int32_t { NextExecute = 0, PassThrough = 1 };

// The local path's response base (the offline mode); always none on the live path.
struct Res_Base;

using QmPreCommonResult = std::function<eCommonResponse(
    const rt::TypeInfo& responseType, Ref_CmdResult code, const std::vector<std::string>* subParams,
    bool useRetry)>;
using QmPostCommonResult =
    std::function<void(const rt::TypeInfo& responseType, Ref_CmdResult code,
                       const std::vector<std::string>* subParams, bool useRetry)>;
using QmBasePreCommonResponse =
    std::function<void(const Res_Base* response, const Res_OrvikSubInfo* subInfo, bool useRetry)>;
using QmBasePostCommonResponse = QmBasePreCommonResponse;

// A live handler, OnRes_<Name>_Orvik by convention. `subInfo` is none for every code but 200.
template <class TRes, class TArgs>
using QmOrvikEvent = std::function<eCommonResponse(Ref_CmdResult code, TRes& response,
                                                   const TArgs& args, const Res_OrvikSubInfo* subInfo)>;

// The argument type of handlers that take none.
struct EventArgs {};

// How the engine and callers see a command function.
class IQmFunction {
 public:
  virtual ~IQmFunction() = default;
  virtual void ExecuteOrvik(Ref_CmdResult code, const std::string* json,
                            std::shared_ptr<Res_OrvikSubInfo> subInfo) = 0;
  virtual void ExecuteOrvikDic(Ref_CmdResult code, const OVDictionaryPtr& dictionary,
                               std::shared_ptr<Res_OrvikSubInfo> subInfo) = 0;
  virtual void ExecuteOrvikPostCommonResult() = 0;
  virtual void RefreshSetting() = 0;
  virtual bool IsExpired() const = 0;
  virtual Ref_CmdResult GetResult() const = 0;
  // The response given to the handler; none before a delivery or when the pre-result hook took
  // the code.
  virtual std::shared_ptr<Res_Orvik> GetResponse() const = 0;
};

struct QmCommandHooks {
  QmBasePreCommonResponse basePre;
  QmBasePostCommonResponse basePost;
  QmPreCommonResult preResult;
  QmPostCommonResult postResult;
};

class QmCommandFunctionBase : public IQmFunction {
 public:
  QmCommandFunctionBase(const rt::TypeInfo& responseType, bool useRetry, QmCommandHooks hooks);
  ~QmCommandFunctionBase() override;

  void ExecuteOrvik(Ref_CmdResult code, const std::string* json,
                    std::shared_ptr<Res_OrvikSubInfo> subInfo) override;
  void ExecuteOrvikDic(Ref_CmdResult code, const OVDictionaryPtr& dictionary,
                       std::shared_ptr<Res_OrvikSubInfo> subInfo) override;
  void ExecuteOrvikPostCommonResult() override;
  void RefreshSetting() override;
  bool IsExpired() const override;
  Ref_CmdResult GetResult() const override { return m_Result; }
  // A failed attempt's code, kept without running any hook or the handler: the engine may still
  // resend, and a handler sees only a request's final result. DeliverHeld runs them for it.
  void HoldOrvik(Ref_CmdResult code);
  void DeliverHeld();
  bool IsHeld() const { return held_; }
  std::shared_ptr<Res_Orvik> GetResponse() const override { return m_Response; }

  // The code of a reply whose data does not map: the platform's own code for a reply that
  // cannot be read (ServerInvalidResponse).
  static constexpr Ref_CmdResult kMalformedReply = static_cast<Ref_CmdResult>(2003);
  // Why the data did not map (the member and the kind of value met, never the value); empty
  // when it mapped or there was none.
  const std::string& MapFailure() const { return mapFailure_; }

  const rt::TypeInfo& ResponseType() const { return responseType_; }
  eCommonResponse PostCommonResult() const { return m_PostCommonResult; }

  // Live command functions (a count for debugging).
  static int LiveCount();

 protected:
  virtual eCommonResponse InvokeHandler(Ref_CmdResult code, Res_Orvik& response,
                                        const Res_OrvikSubInfo* subInfo) = 0;
  // A default response, and a mapped object of the response type seen as its base.
  virtual std::shared_ptr<Res_Orvik> MakeDefault() const = 0;
  virtual std::shared_ptr<Res_Orvik> Adopt(std::shared_ptr<void> object) const = 0;

 private:
  bool RunPreResult();
  void Deliver(std::shared_ptr<Res_Orvik> mapped, const std::shared_ptr<Res_OrvikSubInfo>& subInfo);
  void Refuse(std::string why);

  const rt::TypeInfo& responseType_;
  QmCommandHooks hooks_;
  bool m_UseRetry;
  std::chrono::steady_clock::time_point m_createTime;
  std::shared_ptr<Res_Orvik> m_Response;
  Ref_CmdResult m_Result = Ref_CmdResult::Max;
  eCommonResponse m_PostCommonResult = eCommonResponse::NextExecute;
  bool held_ = false;
  std::string mapFailure_;
};

template <class TRes, class TArgs>
class QmCommandFunction final : public QmCommandFunctionBase {
 public:
  QmCommandFunction(QmOrvikEvent<TRes, TArgs> handler, TArgs args, bool useRetry,
                    QmCommandHooks hooks)
      : QmCommandFunctionBase(TRes::StaticTypeInfo(), useRetry, std::move(hooks)),
        m_funcOrvik(std::move(handler)),
        m_Args(std::move(args)) {}

 protected:
  eCommonResponse InvokeHandler(Ref_CmdResult code, Res_Orvik& response,
                                const Res_OrvikSubInfo* subInfo) override {
    if (!m_funcOrvik) return eCommonResponse::NextExecute;
    return m_funcOrvik(code, static_cast<TRes&>(response), m_Args, subInfo);
  }
  std::shared_ptr<Res_Orvik> MakeDefault() const override { return std::make_shared<TRes>(); }
  std::shared_ptr<Res_Orvik> Adopt(std::shared_ptr<void> object) const override {
    auto* typed = static_cast<TRes*>(object.get());
    return std::shared_ptr<Res_Orvik>(std::move(object), typed);
  }

 private:
  QmOrvikEvent<TRes, TArgs> m_funcOrvik;
  TArgs m_Args;
};
