#pragma once

#include <memory>
#include <string>

namespace engine {

template <class T>
class Ref;

/// Something that has one owner and can be pointed at by any number of `Ref`s.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Where this object is found, for log lines.
    virtual std::string Path() const { return {}; }

protected:
    /// Kills every handle ahead of the destructor, so that none reaches a half-destroyed object.
    void ExpireHandles() { _life.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

}  // namespace engine
