/*
 * Gives local wall-clock time in milliseconds by adding the zone's present offset, such as 3600
 * seconds, to the UTC time.
 */
#include <ctime>

#include "platform/platform.h"

namespace pelora {

DateTime LocalNow() {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const std::time_t time = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&time, &local);
  return DateTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace pelora
