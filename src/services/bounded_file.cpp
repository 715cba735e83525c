#include "services/bounded_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/platform.h"

namespace pelora {
namespace {

RunStatic<bool> failureReported;

bool Write(const std::filesystem::path& path, std::string_view text, std::ios::openmode mode) {
  return bool(std::ofstream(path, mode | std::ios::binary) << text << std::flush);
}

/// In one step, so that a killed process leaves either the old content or the new.
bool Replace(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path draft = path.string() + ".new";
  if (!Write(draft, text, std::ios::trunc)) return false;
  std::error_code error;
  std::filesystem::rename(draft, path, error);
  return !error;
}

std::string NewestLines(std::string text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  const size_t lineEnd = text.find('\n', text.size() - maxBytes - 1);
  return lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
}

}  // namespace

std::filesystem::path BoundedFile::Path() const { return GetPlatform().dataFolder / name; }

std::string BoundedFile::Read() const {
  std::ostringstream text;
  text << std::ifstream(Path(), std::ios::binary).rdbuf();
  return std::move(text).str();
}

void BoundedFile::Append(std::string_view line) const {
  std::string text(line.substr(0, maxBytes / 2 - 1));
  std::ranges::replace(text, '\n', ' ');
  text += '\n';

  std::error_code noFile;
  const size_t size = std::filesystem::file_size(Path(), noFile);
  // Halving leaves room for many lines before the next rewrite.
  const bool written = noFile || size + text.size() <= maxBytes
                           ? Write(Path(), text, std::ios::app)
                           : Replace(Path(), NewestLines(Read(), maxBytes / 2) + text);
  if (!written && !std::exchange(*failureReported, true))
    EngineLog::Warning("{} cannot be written", Path().string());
}

}  // namespace pelora
