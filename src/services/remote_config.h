// The remote configuration: one JSON object from `remote_config_url`, or else the one shipped with the game.
#pragma once

#include <map>
#include <string>

#include "engine/routine/routine.h"

namespace pelora {

class RemoteConfig {
 public:
  enum class Status { Failure, Throttled, Success };

  Status status = Status::Failure;
  std::string problem;

  /// Without the setting it ends at once.
  Routine Fetch();

  /// A value that is no text reads as its JSON, and a missing one as empty.
  std::string Text(std::string_view key) const;
  /// The whole part of a number or of its text; 0 for anything else, and for one that does not fit.
  int Integer(std::string_view key) const;

 private:
  void Parse(std::string_view json);

  std::map<std::string, std::string, std::less<>> values;
};

}  // namespace pelora
