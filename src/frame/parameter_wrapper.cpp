/*
 * Pairs an analytics parameter with its type and, for numbers, a text form.
 */
#include "frame/parameter_wrapper.h"

#include <fmt/format.h>

namespace pelora {
namespace {

/// The pattern "#.##": no digit that says nothing, so 0.5 is ".5" and 0 is empty.
std::string SignificantDigits(double value) {
  std::string text = fmt::format("{:.2f}", std::abs(value));
  // The decimal point stops this trim, so 100 goes from "100.00" to "100." and then "100", keeping
  // its own zeros.
  text.erase(text.find_last_not_of('0') + 1);
  text.erase(0, text.find_first_not_of('0'));
  if (text.ends_with('.')) text.pop_back();
  // A value that rounds to nothing, such as -0.001, gets no minus sign.
  return value < 0 && !text.empty() ? "-" + text : text;
}

}  // namespace

ParameterWrapper::ParameterWrapper(std::string name, std::string_view value)
    : parameterType(ParameterType::STRING) {
  // An empty text leaves `parameter` unset, which `GetIsNull` reports.
  if (!value.empty()) parameter = {std::move(name), std::string(value)};
}

ParameterWrapper::ParameterWrapper(std::string name, int64_t value)
    : parameter({std::move(name), value}),
      parameterValue(std::to_string(value)),
      parameterType(ParameterType::LONG) {}

ParameterWrapper::ParameterWrapper(std::string name, double value)
    : parameter({std::move(name), value}),
      parameterValue(SignificantDigits(value)),
      parameterType(ParameterType::DOUBLE) {}

}  // namespace pelora
