// The fence round every call from the engine into game code: one fault must not cost the player the whole run.
#pragma once

#include <exception>
#include <typeinfo>

#include "engine/base/ref.h"

namespace Tillory {

void ReportFault(const Referable* culprit, const char* during, const std::exception& fault);

template <class Call>
void Guarded(const Referable* culprit, const char* during, Call&& call) {
  try {
    call();
  } catch (const std::exception& fault) {
    ReportFault(culprit, during, fault);
  }
}

}  // namespace Tillory
