#pragma once

#include <optional>
#include <string>

#include "engine/core/errors.h"
#include "foundation/extensions/date_time.h"

namespace sdk {

struct NotificationData {
    /// Names the group that is canceled together.
    std::optional<std::string> Key;
    std::optional<std::string> Id;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    /// As the phone's own clock will show it: see `engine::Time::ToLocal`.
    engine::DateTime FireDate = foundation::kMinDateTime;
    int DaysRepeat = 0;
    std::optional<std::string> CustomViewFactoryClassName;
};

/// Puts together a notification, which repeats daily unless told otherwise.
class NotificationDataBuilder {
public:
    NotificationDataBuilder& SetKey(std::string key) { return Set(data.Key, std::move(key)); }
    NotificationDataBuilder& SetId(std::string id) { return Set(data.Id, std::move(id)); }
    NotificationDataBuilder& SetTitle(std::string title) { return Set(data.Title, std::move(title)); }
    NotificationDataBuilder& SetDescription(std::string text) { return Set(data.Description, std::move(text)); }
    NotificationDataBuilder& SetFireDate(engine::DateTime fireDate) { return Set(data.FireDate, fireDate); }
    NotificationDataBuilder& SetDaysRepeat(int days) { return Set(data.DaysRepeat, days); }
    NotificationDataBuilder& SetCustomViewFactoryClassName(std::string className) {
        return Set(data.CustomViewFactoryClassName, std::move(className));
    }

    /// Throws `ArgumentNullError` without a key, an id or a title.
    NotificationData Build() const {
        for (const auto& [name, value] : {std::pair{"Key", &data.Key}, {"Id", &data.Id}, {"Title", &data.Title}}) {
            if (!value->has_value()) {
                throw engine::ArgumentNullError(name);
            }
        }
        return data;
    }

private:
    template <class Property, class Value>
    NotificationDataBuilder& Set(Property& property, Value value) {
        property = std::move(value);
        return *this;
    }

    NotificationData data{.DaysRepeat = 1};
};

}  // namespace sdk
