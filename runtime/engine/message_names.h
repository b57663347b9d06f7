#pragma once
// Message names declared by code. A message (Component::SendMessage, an event list's method, a
// button's message) is reached by its name; a template may only name a declared one, so a typo
// in a template is refused when it compiles instead of becoming a button that does nothing.
//
// A list of names is one X-macro, declared as constants where its users see it and registered
// once in a .cpp:
//
//   #define QM_REVIEW_MESSAGES(X) X(OnClickReviewSend) X(OnClickReviewLater)
//   RT_MESSAGE_NAMES(QmReviewMessages, QM_REVIEW_MESSAGES)      // QmReviewMessages::OnClickReviewSend
//   RT_REGISTER_MESSAGE_NAMES(QM_REVIEW_MESSAGES)               // in one .cpp
//
// Code uses the constants instead of string literals; RT_MESSAGE_METHODS binds the names of a
// list to the member functions of the same names, so names and methods cannot drift apart.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Adds the names to the declared set (a name declared twice stays one).
bool RegisterMessageNames(std::initializer_list<std::string_view> names);
bool IsDeclaredMessageName(std::string_view name);
std::vector<std::string> DeclaredMessageNames();

}  // namespace rt

#define RT_MESSAGE_NAME_CONSTANT_(N) inline constexpr std::string_view N = #N;
#define RT_MESSAGE_NAME_TEXT_(N) std::string_view(#N),
#define RT_MESSAGE_NAMES_CAT2_(a, b) a##b
#define RT_MESSAGE_NAMES_CAT_(a, b) RT_MESSAGE_NAMES_CAT2_(a, b)

// Constants Scope::Name for each X(Name) of LIST (Scope is a namespace, nested ones allowed).
#define RT_MESSAGE_NAMES(Scope, LIST) \
  namespace Scope {                   \
  LIST(RT_MESSAGE_NAME_CONSTANT_)     \
  }

// Declares the names of LIST (once, in a .cpp that is linked into every program that uses them).
#define RT_REGISTER_MESSAGE_NAMES(LIST)                                                          \
  [[maybe_unused]] static const bool RT_MESSAGE_NAMES_CAT_(rtMessageNames_, __COUNTER__) = \
      ::rt::RegisterMessageNames({LIST(RT_MESSAGE_NAME_TEXT_)});

// In a component's member function: each X(Name) of LIST, a name of Scope, becomes the message
// that calls this->Name().
#define RT_MESSAGE_METHOD_(N) \
  RegisterMessage(std::string(rtMessageScope_::N), [this](const std::any&) { this->N(); });
#define RT_MESSAGE_METHODS(Scope, LIST) \
  do {                                  \
    namespace rtMessageScope_ = Scope;  \
    LIST(RT_MESSAGE_METHOD_)            \
  } while (false)
