#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

struct evp_md_ctx_st;

namespace engine {

/// The SHA-256 digest of bytes handed over in pieces. Two sets of bytes with one digest are taken to be the same, which
/// is what telling whether a file changed needs: keeping the digest and not the bytes.
class Sha256 {
public:
    using Value = std::array<std::byte, 32>;

    Sha256();

    Sha256& Add(std::span<const std::byte> bytes);
    /// Of all that was added. Nothing may be added after it.
    Value Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

}  // namespace engine
