#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/singletons/bf_singleton.h"

namespace game {

/// The advertising identifier, asked for again at every gain of focus but at most every three seconds.
class IDFA final : public foundation::BFSingleton<IDFA> {
public:
    static inline engine::Event<const std::string&> OnIDFAChanged;

    /// None before the first answer, and empty while tracking is disabled.
    const std::optional<std::string>& Value() const { return _idfa; }
    void SetValue(const std::string& value);

    void Initialize() { FetchIDFA(); }
    void FetchIDFA();

private:
    void OnFocus(bool hasFocus) override;

    double timestamp = -10.0;
    std::optional<std::string> _idfa;
};

}  // namespace game
