#pragma once
// QmAESUtil: the encryption of the older blocked-word cache, kept to read such a cache once (the
// cache is now stored plain with a digest, QmGlobalLocalDBMgr). The pass phrase is a deployment
// setting ("_aesPassword" of the settings asset, 20 printable ASCII characters), never source;
// the salt is its length in decimal digits. Key (32 bytes) and vector (the next 16) come from one
// password-derived-bytes stream (SHA-1, 100 rounds); AES-256-CBC with PKCS#7 padding over the
// text's UTF-16LE bytes, written as Base64.

#include <optional>
#include <string>

class QmAESUtil {
 public:
  // The pass phrase in use: the settings asset's, unless one was set (tests).
  static std::string PassPhrase();
  static void SetPassPhrase(std::string phrase);
  static void Reset();

  // An empty text gives an empty text. None without a usable pass phrase.
  static std::optional<std::string> Encrypt(const std::string& text);
  // None for text that is not Base64 of whole blocks under this key.
  static std::optional<std::string> Decrypt(const std::string& text);
};
