/*
 * Rescans the navigation data after the splash screen ends. OnEnable subscribes to that event,
 * StartWithDelay waits half a second, and ScanPath scans, reroutes customers and finally asks for
 * an interstitial.
 */
#include "customers/ai_manager.h"

#include "core/debugger.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "engine/nav/nav.h"
#include "engine/render/mesh_renderer.h"
#include "monetization/ads_caller.h"
#include "monetization/splash_screen_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kFirstScanDelay = 0.5f;
}

void AI_Manager::OnEnable() {
  Debugger::LogInfo("ScanPath 01");
  // Without a splash screen instance nothing is subscribed, so this path schedules no scan.
  if (SplashScreenManager::instance)
    Listen(SplashScreenManager::instance->onSplashScreenEnded, &AI_Manager::StartWithDelay);
}

void AI_Manager::OnDisable() {
  if (SplashScreenManager::instance) Debugger::LogInfo("ScanPath 04");
}

void AI_Manager::StartWithDelay() {
  Debugger::LogInfo("ScanPath 02");
  Invoke(kFirstScanDelay, [this] { ScanPath(); });
}

void AI_Manager::ScanPath() {
  Debugger::LogInfo("ScanPath 03");
  // Scanning precedes the loop so that the recalculated paths rest on the new data; customers not
  // moving to a target keep what they have.
  Nav::Scan();
  for (Customer* customer : CustomerManager::Instance()->ActiveCustomers()) {
    if (customer->CurrentAiPathState() == AiPathState::MovingToTarget) customer->CalculatePath();
  }
  AdsCaller::Instance()->PlayAutoInterstitial(false);
}

void AI_Manager::ToggleAIWalkableMesh(bool enable) {
  for (MeshRenderer* renderer : aiWalkablesContainer->GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(enable);
}

}  // namespace Tillory::Quornfield
