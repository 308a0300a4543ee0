/*
 * Connects the activity's visibility event to ApplicationChangedState, which passes it on
 * inverted.
 */
#include "sdk/native/bridge/qk_application_state_register.h"

#include "sdk/native/bridge/qk_activity.h"

namespace sdk {

void QKApplicationStateRegister::Initialize() {
    QKActivity::OnChangeVisibleState.Subscribe(&ApplicationChangedState);
}

}  // namespace sdk
