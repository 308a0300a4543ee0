/*
 * Encrypts and decrypts whole strings through OpenSSL's EVP functions, and turns bytes into Base64
 * text and back. Both cipher directions run through `Transform`, which keeps only the fetched
 * algorithm between calls.
 */
#include "engine/platform/cipher.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace engine {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

// The values are the ones that `EVP_CipherInit_ex2` takes for its direction flag.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Transform(Direction direction, std::string_view key, std::string_view bytes) {
    // OpenSSL gets the key as a bare pointer and reads 32 bytes from it, so the length must be
    // checked first.
    if (key.size() != kKeySize) {
        throw CryptographicError("The key is not 32 bytes long");
    }
    // Looking the algorithm up costs several times as much as using it.
    [[clang::no_destroy]] static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr), &EVP_CIPHER_free);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes encrypt to 16, and 16 bytes to 32.
    std::string result(bytes.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The final call writes behind what the update wrote, hence the offset `body`. It adds the
    // padding when encrypting, and checks and strips it when decrypting.
    if (!EVP_CipherInit_ex2(context.get(), cipher.get(), Input(key), nullptr, static_cast<int>(direction), nullptr) ||
        !EVP_CipherUpdate(context.get(), Output(result), &body, Input(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), Output(result) + body, &tail)) {
        // OpenSSL queues errors per thread; left there, they could be blamed on a later call.
        ERR_clear_error();
        throw CryptographicError("The bytes are no cipher text under this key");
    }
    result.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return result;
}

}  // namespace

std::string AesEncrypt(std::string_view key, std::string_view bytes) {
    return Transform(Direction::Encrypt, key, bytes);
}

std::string AesDecrypt(std::string_view key, std::string_view bytes) {
    return Transform(Direction::Decrypt, key, bytes);
}

std::string ToBase64(std::string_view bytes) {
    // Each 3 bytes, or part of them, take 4 characters, and the encoder adds a closing zero byte.
    // For 5 bytes that is 9, and the resize cuts it to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::string FromBase64(std::string_view text) {
    // The decoder reads padding as zero bytes, and lets it stand anywhere.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Output(bytes), Input(text), static_cast<int>(text.size()));
    // What follows the first "=" must be nothing but padding, two signs at most: "QQ==" passes,
    // "Q=Q=" does not.
    if (size < 0 || !std::string_view("==").starts_with(padding)) {
        throw FormatError("The text is not Base64");
    }
    // The decoder counts 3 bytes for every 4 characters, so "QQ==" gives 3, less 2 for the
    // padding.
    bytes.resize(static_cast<std::size_t>(size) - padding.size());
    return bytes;
}

}  // namespace engine
