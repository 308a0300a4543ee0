/*
 * Draws random numbers without close repeats by filtering the recent picks out of a fresh copy of
 * the pool.
 */
#include "foundation/extensions/stack_randomizer.h"

#include "foundation/extensions/collection_extensions.h"

namespace foundation {

// Capping the history at count - 1 leaves a candidate: three numbers with a stackSize of 5 block
// two.
StackRandomizer::StackRandomizer(int startValue, int count, int stackSize) : stackSize(std::min(stackSize, count - 1)) {
    ArrayExtension::InitWith(objects, [=](int index) { return startValue + index; }, count);
}

int StackRandomizer::GetRandomIndex() {
    if (objects.empty()) {
        throw engine::ArgumentOutOfRangeError("count");
    }
    copyArray = objects;
    std::erase_if(copyArray, [this](int value) { return ArrayExtension::Contains(stack, value); });

    const int pick = ArrayExtension::RandomObject(copyArray);
    ListExtensions::Enqueue(stack, pick);
    if (std::ssize(stack) > stackSize) {
        ListExtensions::Dequeue(stack);
    }
    return pick;
}

}  // namespace foundation
