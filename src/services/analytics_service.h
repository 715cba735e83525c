// Where analytics events go: analytics.jsonl in the data folder and, only if it is set, `analytics_url`.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace pelora {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

namespace AnalyticsService {

void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

}  // namespace AnalyticsService

/// Posts the waiting events every few seconds, as one JSON array. A batch stays on disk, across runs if need
/// be, until the server has taken it.
class AnalyticsUploader : public Component {
 protected:
  void Start() override;

 private:
  Routine Upload(std::string url);
};

}  // namespace pelora
