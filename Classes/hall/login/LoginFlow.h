#pragma once

/// The entries into the login screens, for the application's screens to call.
namespace login {

/// A new first scene, which logs in; it replaces the running scene, or starts the director with it.
void openFirstScene();
/// Starts decoding what the first scene's first frame shows, for a first scene about to be opened.
void prefetchFirstScene();
/// The table loading over the running scene, for the room type and venue.
void openTableLoader(int roomType, int venueId);
/// The real-name form over the running scene; one at a time.
void showRealNameForm();
/// Closes the Wi-Fi key login choice when it is up.
void closeWifiKeyLogin();

/// True while the running scene holds a first scene whose login has not reached its last step.
bool loginChainRunning();

}  // namespace login
