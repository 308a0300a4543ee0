/*
 * Records a type on its way into construction, and throws if it is there already.
 */
#include "foundation/container/call_site_chain.h"

#include <fmt/format.h>

#include "foundation/container/type_name_helper.h"

namespace foundation {

void CallSiteChain::Add(const engine::Type& type) {
    if (std::ranges::find(_services, &type) == _services.end()) {
        _services.push_back(&type);
        return;
    }
    const std::string name = TypeNameHelper::GetTypeDisplayName(type);
    // If A needs B and B needs A, the text ends in "A ->", "B ->", "A", a line each.
    std::string text = fmt::format("A circular dependency was detected for the service of type '{}'.\n", name);
    for (const engine::Type* link : _services) {
        text += TypeNameHelper::GetTypeDisplayName(*link) + " ->\n";
    }
    throw engine::InvalidOperationError(text + name);
}

}  // namespace foundation
