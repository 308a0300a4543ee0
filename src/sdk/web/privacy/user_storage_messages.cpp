/*
 * Binds the members of each user-storage message to its field names. The quoted names are the
 * contract with the server: changing one changes what is written or looked for, while renaming a
 * member alone does not. Each message describes itself separately, so a field that several share,
 * such as the app's id, has to be changed in each of them.
 */
#include "sdk/web/privacy/user_storage_messages.h"

namespace sdk {

void AcceptMessage::Describe(engine::TypeBuilder<AcceptMessage>& type) {
    type.Field("appId", &AcceptMessage::appId);
    type.Field("idfa", &AcceptMessage::idfa);
    type.Field("idfv", &AcceptMessage::idfv);
    type.Field("osType", &AcceptMessage::osType);
    type.Field("targeting", &AcceptMessage::targeting);
}

void AcceptResponseMessage::Describe(engine::TypeBuilder<AcceptResponseMessage>& type) {
    type.Field("appId", &AcceptResponseMessage::appId);
    // Plain "id" in this reply, whereas the two Add messages below carry a "userId".
    type.Field("id", &AcceptResponseMessage::id);
    type.Field("idfv", &AcceptResponseMessage::idfv);
    type.Field("status", &AcceptResponseMessage::status);
    type.Field("targeting", &AcceptResponseMessage::targeting);
}

void CheckUserStateResponseMessage::Describe(engine::TypeBuilder<CheckUserStateResponseMessage>& type) {
    type.Field("targeting", &CheckUserStateResponseMessage::targeting);
    // The status is named "userStatus" here but "status" in the reply above, so the two records
    // can't be read from each other's text.
    type.Field("userStatus", &CheckUserStateResponseMessage::userStatus);
}

void AddIDFAMessage::Describe(engine::TypeBuilder<AddIDFAMessage>& type) {
    type.Field("appId", &AddIDFAMessage::appId);
    type.Field("idfa", &AddIDFAMessage::idfa);
    type.Field("userId", &AddIDFAMessage::userId);
}

void AddFirebaseIdMessage::Describe(engine::TypeBuilder<AddFirebaseIdMessage>& type) {
    type.Field("firebaseId", &AddFirebaseIdMessage::firebaseId);
    type.Field("userId", &AddFirebaseIdMessage::userId);
}

}  // namespace sdk
