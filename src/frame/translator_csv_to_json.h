// Turns the translators' comma-separated table into the JSON that the translator reads.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace pelora {

class TranslatorCsvToJson {
 public:
  /// The JSON key of each column.
  static constexpr std::array<std::string_view, 11> headJson = {"id", "es", "en", "de", "fr", "it",
                                                                "pt", "ru", "ch", "ko", "jp"};

  /// A field in double quotes may hold commas, line breaks and doubled quotes. Throws
  /// std::runtime_error, starting "line N: ", for a row that cannot be converted.
  static std::string Convert(std::string_view csv);

  /// Writes nothing unless the whole table converts.
  static void ConvertFile(const std::filesystem::path& csv, const std::filesystem::path& json);
};

}  // namespace pelora
