// How the game reaches the device and the outside services: each is a small interface, provided once at start-up.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/base/app_static.h"

namespace Tillory {

namespace Detail {
template <class Interface>
inline AppStatic<std::unique_ptr<Interface>> provided;
}

template <class Interface>
void Provide(std::unique_ptr<Interface> implementation) {
  *Detail::provided<Interface> = std::move(implementation);
}

template <class Interface>
Interface& Service() {
  const std::unique_ptr<Interface>& implementation = *Detail::provided<Interface>;
  if (!implementation) throw std::logic_error(std::string("No service provided for ") + typeid(Interface).name());
  return *implementation;
}

}  // namespace Tillory
