/*
 * Splits the text of an enumeration's member list into a table of names indexed by value.
 */
#include "engine/core/named_enum.h"

#include <algorithm>
#include <string>

namespace pelora {

std::vector<std::string_view> ParseMemberList(std::string_view list) {
  std::vector<std::string_view> names;
  while (!list.empty()) {
    std::string_view member = list.substr(0, list.find(','));
    list.remove_prefix(std::min(member.size() + 1, list.size()));
    member.remove_prefix(member.find_first_not_of(' '));
    if (const size_t equals = member.find('='); equals != std::string_view::npos) {
      // For "A, B = 2" the table grows from one entry to two, so B lands at index 2. A falling
      // value would cut off earlier names here, which is why values must rise.
      names.resize(std::stoul(std::string(member.substr(equals + 1))));
    }
    names.push_back(member.substr(0, member.find_first_of(" =")));
  }
  return names;
}

}  // namespace pelora
