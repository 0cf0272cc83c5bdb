/*
 * Turns a provider value into its name, checking that the value is known first.
 */
#include "records/profile/Auth.h"

namespace VelquorShared {

std::string AuthProviderHelper::GetProviderName(AuthProviderType type) {
    // A provider added to the enum has to be added here too, or it reads "Unknown".
    const bool isKnown = type == AuthProviderType::Google || type == AuthProviderType::Apple;
    return isKnown ? Velquor::EnumName(type) : "Unknown";
}

}  // namespace VelquorShared
