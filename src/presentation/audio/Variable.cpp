/*
 * Maps each preference to a fixed key and to a default that holds until a value is stored: both
 * switches on, "Market" as the app. Under a changed key, stored choices would no longer be found.
 */
#include "presentation/audio/Variable.h"

#include "foundation/preferences/PlayerPrefs_T.h"

namespace tb::Variable {

bool isOnMusic() { return PlayerPrefs_T::GetBool("isOnMusic", true); }
void SetIsOnMusic(bool on) { PlayerPrefs_T::SetBool("isOnMusic", on, false); }
bool isOnSound() { return PlayerPrefs_T::GetBool("isOnSound", true); }
void SetIsOnSound(bool on) { PlayerPrefs_T::SetBool("isOnSound", on, false); }
std::string appNameComputer() { return PlayerPrefs_T::GetString("appNameComputer", "Market"); }
void SetAppNameComputer(const std::string& name) { PlayerPrefs_T::SetString("appNameComputer", name, false); }

} // namespace tb::Variable
