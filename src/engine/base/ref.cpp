#include "engine/base/ref.h"

#include <string>
#include <string_view>

namespace Tillory {

void Lifetime::Release() {
  if (--token->holders == 0) delete token;
}

void EmptyRef::Throw(const char* function) {
  // The compiler ends the function's name with "[T = Type]", which also works for an incomplete type.
  const std::string_view name = function;
  const size_t type = name.rfind('[');
  throw EmptyRef("followed an empty Ref " + std::string(type == std::string_view::npos ? name : name.substr(type)));
}

}  // namespace Tillory
