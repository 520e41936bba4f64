// The account screen: a page to sign in, and a page to save the shop to the account or load it from there.
#pragma once

#include "core/abstract_singleton.h"

namespace Tillory {

class Text;

// It sits on an object that stays active, as it hears of uploads while its screen is closed too.
class SignInPanel : public Quornfield::AbstractSingleton<SignInPanel> {
 public:
  Ref<Object> panel;
  Ref<Object> saveAndLoadContent;
  Ref<Object> signInContent;
  Ref<Object> signInButtonHolder;
  Ref<Object> signInLoadingHolder;
  Ref<Object> saveButtonHolder;
  Ref<Object> saveLoadingHolder;
  Ref<Text> userIdTxt;
  // On the save-and-load page: the account holds a game further on than this one, which Load brings in.
  Ref<Object> accountAheadNotice;
  // On the save-and-load page: a Load kept the game here, as the account's copy did not arrive whole.
  Ref<Object> loadRefusedNotice;

  void OpenPanel();
  void ClosePanel();
  void SignInWithGoogleButton();
  void SaveButton();
  void LoadButton();

 private:
  void OnAwake() override;
  void OnDestroy() override;

  void OpenSaveAndLoadPanel();
  void OpenSignInPanel();
  void UserSignInStatusChanged(bool signedIn);
  void ShowAccountStanding();
  void CloudLoadRefused();
  void StartSaveLoadingAnimation();
  void StopSaveLoadingAnimation();
  void ShowSigningIn(bool waiting);
  void ShowSaving(bool waiting);

  bool _isSigningIn = false;
  bool isSaving = false;  // An upload of all files runs, and holds the world still.
};

}  // namespace Tillory
