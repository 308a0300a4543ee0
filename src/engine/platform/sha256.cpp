/*
 * Computes a SHA-256 digest through OpenSSL's EVP interface and turns a failed call into a
 * CryptographicError: construction starts the digest, Add feeds it and Finish closes it.
 */
#include "engine/platform/sha256.h"

#include <openssl/evp.h>

#include "engine/platform/cipher.h"

namespace engine {

Sha256::Sha256() : _context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    if (!_context || !EVP_DigestInit_ex2(_context.get(), EVP_sha256(), nullptr)) {
        throw CryptographicError("SHA-256 is not available");
    }
}

Sha256& Sha256::Add(std::span<const std::byte> bytes) {
    // An empty span may hold a null pointer, so it is skipped; it would not alter the digest.
    if (!bytes.empty() && !EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size())) {
        throw CryptographicError("SHA-256 failed");
    }
    return *this;
}

Sha256::Value Sha256::Finish() {
    Value value{};
    unsigned int size = 0;
    if (!EVP_DigestFinal_ex(_context.get(), reinterpret_cast<unsigned char*>(value.data()), &size) ||
        size != value.size()) {
        throw CryptographicError("SHA-256 failed");
    }
    return value;
}

}  // namespace engine
