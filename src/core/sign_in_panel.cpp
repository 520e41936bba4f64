/*
 * Runs the account screen from two sides: buttons send requests to the cloud storage handler, and
 * that handler's events come back to switch pages, waiting signs and notices. Opening the panel
 * picks the page by whether a user is signed in. The upload events work as a pair, the first
 * stopping the world's time and the second releasing it.
 */
#include "core/sign_in_panel.h"

#include "core/firebase_file_storage_handler.h"
#include "core/qf_extensions.h"
#include "engine/base/time.h"
#include "engine/ui/text.h"
#include "player/interaction_system.h"

namespace Tillory {

using namespace Quornfield;

using QuornfieldMonetization::QF_Extensions;
namespace {

FirebaseFileStorageHandler& Cloud() { return *FirebaseFileStorageHandler::Instance(); }

}  // namespace

void SignInPanel::OnAwake() {
  Cloud().OnUserSignInStatusChanged.Add(this, &SignInPanel::UserSignInStatusChanged);
  Cloud().OnDataUploadingStarted.Add(this, &SignInPanel::StartSaveLoadingAnimation);
  Cloud().OnDataUploadingCompleted.Add(this, &SignInPanel::StopSaveLoadingAnimation);
  Cloud().OnAccountStandingChanged.Add(this, &SignInPanel::ShowAccountStanding);
  Cloud().OnCloudLoadRefused.Add(this, &SignInPanel::CloudLoadRefused);
}

// A reload cuts the upload short, and the next world must not start frozen.
void SignInPanel::OnDestroy() {
  // Lifts only a freeze made here; with no upload running, a time scale set elsewhere stays as it
  // is.
  if (isSaving) Time::SetScale(1);
}

void SignInPanel::OpenPanel() {
  InteractionSystem::Instance()->canInteract = false;
  Cloud().UserSignedIn() ? OpenSaveAndLoadPanel() : OpenSignInPanel();
  panel->SetActive(true);
}

void SignInPanel::ClosePanel() {
  InteractionSystem::Instance()->canInteract = true;
  // A sign-in that completes after closing then leaves the pages alone, and the next OpenPanel
  // chooses the page afresh.
  _isSigningIn = false;
  panel->SetActive(false);
}

void SignInPanel::OpenSaveAndLoadPanel() {
  userIdTxt->SetText(Cloud().userId);
  signInContent->SetActive(false);
  saveAndLoadContent->SetActive(true);
  ShowSaving(false);
  ShowAccountStanding();
  // A refusal belongs to one press of Load, so it does not carry over to a newly opened page,
  // while the account's standing is asked again.
  loadRefusedNotice->SetActive(false);
}

// The panel shows no other texts; these two say why a game did not move, which the player cannot see otherwise.
void SignInPanel::ShowAccountStanding() { accountAheadNotice->SetActive(Cloud().AccountHoldsMore()); }

void SignInPanel::CloudLoadRefused() { loadRefusedNotice->SetActive(true); }

void SignInPanel::OpenSignInPanel() {
  signInContent->SetActive(true);
  saveAndLoadContent->SetActive(false);
  ShowSigningIn(false);
}

void SignInPanel::SignInWithGoogleButton() {
  // UserSignInStatusChanged ignores sign-ins that this button did not start, so the user may
  // already be signed in while this page still shows.
  if (Cloud().UserSignedIn()) return OpenSaveAndLoadPanel();
  ShowSigningIn(true);
  Cloud().InitializeGooglePlayGamesSignInManually();
}

void SignInPanel::UserSignInStatusChanged(bool signedIn) {
  if (!_isSigningIn || !signedIn) return;
  _isSigningIn = false;
  OpenSaveAndLoadPanel();
}

void SignInPanel::SaveButton() {
  if (!QF_Extensions::InternetAvailable()) return;
  FirebaseFileStorageHandler::IsConnecterThisSession = false;
  Cloud().UploadDataClicked(true);
}

void SignInPanel::LoadButton() {
  if (!QF_Extensions::InternetAvailable()) return;
  // Cleared before the request, so a notice that appears afterwards speaks of this attempt.
  loadRefusedNotice->SetActive(false);
  Cloud().DownLoadServerDataClicked();
}

void SignInPanel::StartSaveLoadingAnimation() {
  isSaving = true;
  // Scaled time stands still until StopSaveLoadingAnimation restores 1, or OnDestroy does so
  // because isSaving is set.
  Time::SetScale(0);
  ShowSaving(true);
}

void SignInPanel::StopSaveLoadingAnimation() {
  isSaving = false;
  Time::SetScale(1);
  ShowSaving(false);
}

void SignInPanel::ShowSigningIn(bool waiting) {
  _isSigningIn = waiting;
  signInButtonHolder->SetActive(!waiting);
  signInLoadingHolder->SetActive(waiting);
}

void SignInPanel::ShowSaving(bool waiting) {
  saveButtonHolder->SetActive(!waiting);
  saveLoadingHolder->SetActive(waiting);
}

}  // namespace Tillory
