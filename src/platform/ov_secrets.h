#pragma once
// Masks credentials in any text before it is logged: the values of the keys "appSecret",
// "gspAppSecret", "ovt", "accessToken", "orvikAccessToken", "signature" and "salt" (compared
// without regard to case), wherever they stand: JSON members at any depth, JSON text escaped
// inside a JSON string, and bare key:value or key=value forms. A masked value reads "***".

#include <string>
#include <string_view>

std::string OVMaskSecrets(std::string_view text);

// True when the key names a credential.
bool OVIsSecretKey(std::string_view key);
