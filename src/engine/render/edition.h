#pragma once

#include <cstdint>

namespace engine {

/// A number that nothing else has had, given anew at each change of what holds it, and to each copy. An equal number
/// therefore means that nothing changed.
class Edition {
public:
    Edition() : _number(Next()) {}
    Edition(const Edition&) : Edition() {}
    Edition& operator=(const Edition&) {
        Renew();
        return *this;
    }
    ~Edition() = default;

    std::uint64_t Number() const { return _number; }
    void Renew() { _number = Next(); }
    /// Safe from any thread.
    static std::uint64_t Next();

private:
    std::uint64_t _number;
};

}  // namespace engine
