/*
 * Turns text into Base64 cipher text and back, deriving the key and vector afresh from the pass
 * phrase on each call. Encrypt and Decrypt both go through Derive, which asks PassPhrase; a phrase
 * set in the process wins over the one in the settings asset. That set phrase is the only state
 * held here, and one mutex guards it. Failures come back as an empty optional.
 */
#include "flow/managers/qm_aes_util.h"

#include <mutex>
#include <string_view>

#include "platform/ov_configuration.h"
#include "runtime/base/aes.h"
#include "runtime/base/base64.h"
#include "runtime/base/key_derivation.h"
#include "runtime/base/utf16.h"

namespace {

struct PhraseState {
  // Guards phrase alone; the settings asset is read after the lock is released.
  std::mutex lock;
  // Unset and empty differ: an empty phrase that was set still hides the settings' one and makes
  // Derive give none.
  std::optional<std::string> phrase;
};

PhraseState& Phrase() {
  static PhraseState state;
  return state;
}

struct KeyMaterial {
  rt::Bytes key, iv;
};

std::optional<KeyMaterial> Derive() {
  const std::string phrase = QmAESUtil::PassPhrase();
  if (phrase.empty()) return std::nullopt;
  // A phrase of 20 bytes gives the salt "20".
  const std::string salt = std::to_string(phrase.size());
  auto stream = rt::DerivePasswordBytes(rt::AsBytes(phrase), rt::AsBytes(salt), 100, 48);
  if (!stream || stream->size() != 48) return std::nullopt;
  return KeyMaterial{rt::Bytes(stream->begin(), stream->begin() + 32), rt::Bytes(stream->begin() + 32, stream->end())};
}

}  // namespace

std::string QmAESUtil::PassPhrase() {
  {
    std::lock_guard<std::mutex> guard(Phrase().lock);
    if (Phrase().phrase) return *Phrase().phrase;
  }
  return OVConfigSetting::instance()->aesPassword;
}

void QmAESUtil::SetPassPhrase(std::string phrase) {
  std::lock_guard<std::mutex> guard(Phrase().lock);
  Phrase().phrase = std::move(phrase);
}

void QmAESUtil::Reset() {
  std::lock_guard<std::mutex> guard(Phrase().lock);
  Phrase().phrase.reset();
}

std::optional<std::string> QmAESUtil::Encrypt(const std::string& text) {
  if (text.empty()) return std::string();
  auto material = Derive();
  if (!material) return std::nullopt;
  const std::u16string units = rt::ToUtf16(text);
  rt::Bytes plain;
  plain.reserve(units.size() * 2);
  // Low byte first: U+AC00 becomes 00 AC, which Decrypt joins again in the same order.
  for (char16_t u : units) {
    plain.push_back(static_cast<uint8_t>(u & 0xFF));
    plain.push_back(static_cast<uint8_t>(u >> 8));
  }
  auto cipher = rt::AesEncrypt(rt::AesMode::Cbc, material->key, material->iv, plain);
  if (!cipher) return std::nullopt;
  return rt::Base64Encode(*cipher);
}

std::optional<std::string> QmAESUtil::Decrypt(const std::string& text) {
  if (text.empty()) return std::string();
  auto material = Derive();
  if (!material) return std::nullopt;
  auto cipher = rt::Base64Decode(text);
  if (!cipher) return std::nullopt;
  auto plain = rt::AesDecrypt(rt::AesMode::Cbc, material->key, material->iv, *cipher);
  // An odd byte count cannot be UTF-16, and the loop below reads bytes in pairs.
  if (!plain || plain->size() % 2 != 0) return std::nullopt;
  std::u16string units;
  units.reserve(plain->size() / 2);
  for (size_t i = 0; i < plain->size(); i += 2)
    units.push_back(static_cast<char16_t>((*plain)[i] | ((*plain)[i + 1] << 8)));
  return rt::ToUtf8(units);
}
