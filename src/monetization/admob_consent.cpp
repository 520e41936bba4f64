/*
 * Decides whether AdMob may start, asking the player for consent where the country calls for it.
 * MayStart trusts stored flags first, then looks up the country over HTTP and, for a listed one,
 * takes the consent service through update, form loading and form display in turn. A false result
 * stores nothing, so the next call goes through the steps again. RememberStarted stores the flag
 * that lets later calls skip them all.
 */
#include "monetization/admob_consent.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/qf_extensions.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "monetization/ads_setting.h"
#include "platform/consent.h"
#include "platform/http.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement::AdmobConsent {

namespace {

// Both keys name values already saved on players' devices, so their spelling has to stay: under
// another name the stored answers would not be found.
constexpr char kStartedKey[] = "AlwaysInitializeAdmob";
constexpr char kOutsideEuropeKey[] = "IsNotEuorup";

// Compared letter for letter with the lookup's answer, so entries need the same capitals as the
// service sends.
constexpr auto kConsentCountries = std::to_array<std::string_view>(
    {"AL", "AD", "AM", "AT", "AZ", "BY", "BE", "BG", "BA", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
     "FI", "FR", "GB", "GE", "GR", "HU", "IS", "IE", "IT", "LV", "LI", "LT", "LU", "MT", "MD", "MC",
     "ME", "NL", "NO", "PL", "PT", "RO", "RU", "SM", "RS", "SK", "SI", "SE", "UA", "XK"});

Task<std::optional<std::string>> LookUpCountry() {
  const AdsSetting& settings = *AdsSetting::Instance();
  // The setting is in seconds and may have a fraction: 2.5 becomes 2500 ms, and anything below a
  // millisecond is cut off.
  const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::duration<float>(settings.lookupTimeoutSeconds));
  // The request runs on the pool with its own copy of the address, so it does not read the
  // settings from another thread.
  const auto answer = co_await OnPool([url = settings.apiUrl, timeout] { return HttpGetText(url, timeout); });
  co_return answer ? ParseCountryCode(*answer) : std::nullopt;
}

ConsentRequest MakeRequest() {
  const AdsSetting& settings = *AdsSetting::Instance();
  ConsentRequest request{.underAge = settings.tagForUnderAgeOfConsent, .debugGeography = settings.debugGeography};
  if (settings.testAds) request.testDeviceIds = {settings.consentTestDeviceId};
  return request;
}

// True means that the steps ended without an error, not that the player agreed: it is also the
// result when no form is available or none is required.
Task<bool> AskForConsent() {
  ConsentService& consent = Service<ConsentService>();
  // These live in the coroutine's frame, so they stay valid across the waits while the service
  // fills them in.
  Answer<ConsentService::Error> updated, loaded, dismissed;

  consent.Update(MakeRequest(), updated);
  if (const auto error = co_await updated.Get()) {
    QF_Extensions::LogDebug("consentError=>" + *error);
    co_return false;
  }
  if (!consent.FormAvailable()) co_return true;

  consent.LoadForm(loaded);
  if (const auto error = co_await loaded.Get()) {
    QF_Extensions::LogDebug("formError=>" + *error);
    co_return false;
  }
  // The form is loaded before this test but shown only if consent is still required.
  if (consent.Status() != ConsentStatus::Required) co_return true;

  consent.ShowForm(dismissed);
  if (const auto error = co_await dismissed.Get()) {
    Log::Error("{}", *error);
    co_return false;
  }
  QF_Extensions::LogDebug(fmt::format("Debug Consent=>{}", EnumName(consent.Status())));
  co_return true;
}

}  // namespace

Task<bool> MayStart() {
  // Either flag is enough: AdMob has started before, or the country was once found to be outside
  // the list. No lookup is made then, nor when the consent message is switched off.
  const bool settled = Preferences::GetInt(kStartedKey) == 1 || Preferences::GetInt(kOutsideEuropeKey) == 1;
  if (settled || !AdsSetting::Instance()->showConsentMsg) co_return true;

  const std::optional<std::string> country = co_await LookUpCountry();
  // Mends a sign-in page or an empty answer being stored for good as a country outside the list: it counts as no
  // answer.
  if (!country) co_return false;
  if (std::ranges::find(kConsentCountries, *country) != kConsentCountries.end()) co_return co_await AskForConsent();
  // Reached only with a well-formed country code that is not in the list, so a failed lookup is
  // never remembered.
  Preferences::SetInt(kOutsideEuropeKey, 1);
  co_return true;
}

void RememberStarted() { Preferences::SetInt(kStartedKey, 1); }

// Cuts line ends from the back only, then wants exactly two letters. "DE\r\n" gives DE; an empty
// answer, a lone line end, a web page or " DE" with its leading space gives nothing.
std::optional<std::string> ParseCountryCode(std::string_view answer) {
  const size_t last = answer.find_last_not_of("\r\n");
  const std::string_view code = last == std::string_view::npos ? std::string_view() : answer.substr(0, last + 1);
  // The cast is needed because isalpha is undefined for negative values, which a plain char may
  // hold for bytes above 127.
  const auto isLetter = [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; };
  if (code.size() != 2 || !std::ranges::all_of(code, isLetter)) return std::nullopt;
  return std::string(code);
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement::AdmobConsent
