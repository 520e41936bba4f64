/*
 * Turns an exception caught by Guarded into one error line, blaming the engine when there is no
 * culprit.
 */
#include "engine/base/guarded.h"

#include <boost/core/demangle.hpp>

#include "engine/base/log.h"

namespace Tillory {

void ReportFault(const Referable* culprit, const char* during, const std::exception& fault) {
  const std::string who = culprit ? boost::core::demangle(typeid(*culprit).name()) : "The engine";
  Log::Error("{} failed in {}: {}", who, during, fault.what());
}

}  // namespace Tillory
