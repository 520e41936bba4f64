/*
 * Cuts the text of an enumerator list into names that are views into `list`, so its characters
 * must outlive them.
 */
#include "engine/base/enums.h"

namespace Tillory::Detail {

std::vector<std::string_view> SplitMemberList(std::string_view list) {
  constexpr std::string_view kSeparators = ", ";
  std::vector<std::string_view> names;
  for (size_t begin = list.find_first_not_of(kSeparators); begin != std::string_view::npos;) {
    const size_t end = list.find_first_of(kSeparators, begin);
    names.push_back(list.substr(begin, end - begin));
    // After the last name `end` is npos, which ends the loop.
    begin = list.find_first_not_of(kSeparators, end);
  }
  return names;
}

}  // namespace Tillory::Detail
