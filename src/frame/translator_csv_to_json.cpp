/*
 * Converts a CSV table into one JSON object, whose `allTraductions` array holds an object for each
 * row. `ConvertFile` reads the whole input and lets `Convert` build the result in memory before it
 * opens the output, so a bad row leaves an existing file untouched. `Convert` draws rows from a
 * `CsvReader`, which eats its text from the front and counts lines for the error messages.
 */
#include "frame/translator_csv_to_json.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace pelora {
namespace {

class CsvReader {
 public:
  explicit CsvReader(std::string_view csv) : rest(csv) {
    Skip("\xEF\xBB\xBF");  // Spreadsheets start their exports with a byte order mark.
  }

  bool AtEnd() const { return rest.empty(); }
  int Line() const { return line; }

  std::vector<std::string> ReadRow() {
    std::vector<std::string> fields;
    do {
      fields.push_back(Skip("\"") ? ReadQuoted() : std::string(ReadUntil(",\r\n")));
    } while (Skip(","));
    // An unquoted field stops only at a comma, a line break or the end, so this fails only after a
    // quoted one, as in `"a"b`.
    if (!AtEnd() && !Skip("\r\n") && !Skip("\n") && !Skip("\r")) {
      throw std::runtime_error("text follows a closing quote");
    }
    ++line;
    return fields;
  }

 private:
  bool Skip(std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
  }

  std::string_view ReadUntil(std::string_view stops) {
    const std::string_view text = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(text.size());
    return text;
  }

  std::string ReadQuoted() {
    std::string field(ReadUntil("\""));
    while (Skip("\"\"")) field.append(1, '"').append(ReadUntil("\""));
    if (!Skip("\"")) throw std::runtime_error("a quote is never closed");
    line += static_cast<int>(std::ranges::count(field, '\n'));
    return field;
  }

  // Points into the caller's text, which must outlive the reader.
  std::string_view rest;
  int line = 1;
};

std::string RowToJson(const std::vector<std::string>& fields) {
  const auto& keys = TranslatorCsvToJson::headJson;
  // A shorter row is accepted and simply lacks the later keys.
  if (fields.size() > keys.size()) throw std::runtime_error("more than eleven fields");
  nlohmann::ordered_json row;
  for (size_t column = 0; column < fields.size(); ++column) row[keys[column]] = fields[column];
  return row.dump();
}

}  // namespace

std::string TranslatorCsvToJson::Convert(std::string_view csv) {
  std::string rows;
  for (CsvReader reader(csv); !reader.AtEnd();) {
    // Taken before `ReadRow` moves the count on, so that an error names the line where the row
    // starts.
    const int line = reader.Line();
    try {
      rows.append(rows.empty() ? "" : ",").append(RowToJson(reader.ReadRow()));
    } catch (const std::exception& error) {
      throw std::runtime_error("line " + std::to_string(line) + ": " + error.what());
    }
  }
  return R"({"allTraductions":[)" + rows + "]}";
}

void TranslatorCsvToJson::ConvertFile(const std::filesystem::path& csv, const std::filesystem::path& json) {
  const std::ifstream input(csv, std::ios::binary);
  if (!input) throw std::runtime_error("cannot be read");
  std::ostringstream table;
  table << input.rdbuf();
  const std::string converted = Convert(table.str());

  std::ofstream output(json, std::ios::binary);
  if (!(output << converted << std::flush)) {
    throw std::runtime_error("cannot be written to " + json.string());
  }
}

}  // namespace pelora
