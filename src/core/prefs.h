// The saved values that the whole game shares, each with its key, default and limits.
#pragma once

#include <string>
#include <string_view>

#include "core/gender_type.h"
#include "core/language_type.h"
#include "core/social_media_type.h"
#include "engine/io/preferences.h"

namespace Tillory::Prefs {

using Quornfield::GenderType;
using Quornfield::LanguageType;
using Quornfield::SocialMediaType;

// A saved count plus a change, held at the ends of the int range: a damaged file may hold any count.
int Plus(int saved, int change);

// Money and progress. Cash, energy, XP and the customer count never go below 0.
float UserCash();
void SetUserCash(float value);
int UserCash_int();
int UserEnergy();
void SetUserEnergy(int value);
int UserXp();
void SetUserXp(int value);
int UserLevel();
void SetUserLevel(int value);
int CustomerProcessed();
void SetCustomerProcessed(int value);
// The tutorial has come far enough to offer an account.
bool IsConnectCheckpointReached();

// The working day.
int DayCount();
void SetDayCount(int value);
int RemainingDayTime();
void SetRemainingDayTime(int value);
// Writes only while no time is stored.
void SetDefaultRemainingTime(int value);
int InDayServedCustomerCount();
void SetInDayServedCustomerCount(int value);
float InDayCustomerIncome();
void SetInDayCustomerIncome(float value);
float ProductPurchased();
void SetProductPurchased(float value);
float NonProductPurchased();
void SetNonProductPurchased(float value);
bool ShopIsOpened();
void SetShopIsOpened(bool value);

// The cloud copy.
float UserUnSavedCash();
void SetUserUnSavedCash(float value);
int UserUnSavedEnergy();
void SetUserUnSavedEnergy(int value);
bool PreferServerData();
void SetPreferServerData(bool value);

// Settings. The three levels are kept in 0..1.
float SoundVolLevel();
void SetSoundVolLevel(float value);
float MusicVolLevel();
void SetMusicVolLevel(float value);
float CamSensitivityLevel();
void SetCamSensitivityLevel(float value);
bool HapticsEnabled();
void SetHapticsEnabled(bool value);
bool ShadowsEnabled();
void SetShadowsEnabled(bool value);
int ResolutionLevel();
void SetResolutionLevel(int value);
int FPS_LimitLevel();
void SetFPS_LimitLevel(int value);
LanguageType SelectedLanguage();
void SetSelectedLanguage(LanguageType value);

// The shop sign.
bool NameTextIsWhite();
void SetNameTextIsWhite(bool value);
int ShopNameEditCount();
void SetShopNameEditCount(int value);

// Social networks.
bool IsFollowingOnSocialMedia(SocialMediaType network);
void FollowOnSocialMedia(SocialMediaType network, bool follow);
std::string SocialMediaLink(SocialMediaType network);

// Launch, attribution, ads and offers.
float UserSplashScreenProgress();
void SetUserSplashScreenProgress(float value);
std::string UserInstallSourceNetwork();
void SetUserInstallSourceNetwork(std::string_view value);
bool AppFirstOpen();
void SetAppFirstOpen(bool value);
bool IntroduceAds();
void SetIntroduceAds(bool value);
bool UserRatedUs();
void SetUserRatedUs(bool value);
bool PlayGapIsActive();
void SetPlayGapIsActive(bool value);

// The one-cashier record of older versions. Hired cashiers now live in shop.dat.
inline constexpr char CashierDataKey[] = "HiredCashierData";
inline constexpr char CashierDataKeyDef[] = "0_0_0_Cashier";
inline constexpr char Delimiter = '_';
int RemainingCashierShiftTime();
void SetRemainingCashierShiftTime(int value);
int SavedCashierSkinIndex();
void SetSavedCashierSkinIndex(int value);
GenderType SavedCashierGender();
void SetSavedCashierGender(GenderType value);
std::string SavedCashierName();
void SetSavedCashierName(std::string_view value);

}  // namespace Tillory::Prefs
