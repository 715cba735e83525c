// One parameter of an analytics event. An empty text drops the whole event.
#pragma once

#include <optional>

#include "services/analytics_service.h"

namespace pelora {

class ParameterWrapper {
 public:
  enum class ParameterType { STRING, LONG, DOUBLE };

  ParameterWrapper(std::string name, std::string_view value);
  ParameterWrapper(std::string name, int64_t value);
  ParameterWrapper(std::string name, int value) : ParameterWrapper(std::move(name), int64_t(value)) {}
  ParameterWrapper(std::string name, double value);

  const std::optional<AnalyticsParameter>& GetParameter() const { return parameter; }
  ParameterType GetParameterType() const { return parameterType; }
  bool GetIsNull() const { return !parameter; }
  /// A number as text, with at most two decimals; empty for a text parameter.
  const std::string& GetValue() const { return parameterValue; }

 private:
  std::optional<AnalyticsParameter> parameter;
  std::string parameterValue;
  ParameterType parameterType;
};

}  // namespace pelora
