// pelora-texts TABLE.csv TABLE.json: the build's step from the translators' table to the game's.
#include <cstdio>
#include <exception>

#include "frame/translator_csv_to_json.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: pelora-texts TABLE.csv TABLE.json\n", stderr);
    return 2;
  }
  try {
    pelora::TranslatorCsvToJson::ConvertFile(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
}
