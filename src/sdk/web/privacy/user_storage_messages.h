/*
 * Plain records for what is sent to the user-storage server and what it answers. Each pairs its
 * data with a static description, which has to be extended along with the members for a new one to
 * be known by name.
 */
#pragma once

#include <string>

#include "engine/reflect/type_builder.h"

// The bodies and replies of the user-storage server.
namespace sdk {

/// Registers the player with their answer to the consent dialog.
struct AcceptMessage {
    static void Describe(engine::TypeBuilder<AcceptMessage>& type);

    std::string appId;
    std::string idfa;
    std::string idfv;
    std::string osType;
    // Starts as a refusal: without the default, a bool in a newly made record could hold an
    // indeterminate value.
    bool targeting = false;
};

struct AcceptResponseMessage {
    static void Describe(engine::TypeBuilder<AcceptResponseMessage>& type);

    std::string appId;
    std::string id;
    std::string idfv;
    std::string status;
    bool targeting = false;
};

struct CheckUserStateResponseMessage {
    static void Describe(engine::TypeBuilder<CheckUserStateResponseMessage>& type);

    bool targeting = false;
    // Kept as text, so a status that this code doesn't know still fits.
    std::string userStatus;
};

struct AddIDFAMessage {
    static void Describe(engine::TypeBuilder<AddIDFAMessage>& type);

    std::string appId;
    std::string idfa;
    std::string userId;
};

struct AddFirebaseIdMessage {
    static void Describe(engine::TypeBuilder<AddFirebaseIdMessage>& type);

    std::string firebaseId;
    std::string userId;
};

}  // namespace sdk
