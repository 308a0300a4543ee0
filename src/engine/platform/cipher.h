#pragma once

#include <string>
#include <string_view>

#include "engine/core/errors.h"

namespace engine {

class CryptographicError : public Error {
public:
    using Error::Error;
};

/// AES-256 in ECB mode with PKCS#7 padding. A key that is not 32 bytes long, or bytes that do not decipher, throw
/// `CryptographicError`.
std::string AesEncrypt(std::string_view key, std::string_view bytes);
std::string AesDecrypt(std::string_view key, std::string_view bytes);

/// The standard alphabet, padded and without line breaks.
std::string ToBase64(std::string_view bytes);
/// Throws `FormatError`.
std::string FromBase64(std::string_view text);

}  // namespace engine
