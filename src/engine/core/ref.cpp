/*
 * Throws on behalf of `Ref`, with a message for destroyed or empty handles.
 */
#include "engine/core/ref.h"

#include "engine/core/errors.h"

namespace engine {

void ThrowDeadHandle(bool wasEverSet) {
    throw DeadHandleError(wasEverSet ? "Use of a destroyed object" : "Use of an empty handle");
}

}  // namespace engine
