#include "support/crafted_pictures.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace pelora::crafted {
namespace {

void BigEndian(std::string& bytes, uint32_t value, int size) {
  for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes += char(value >> shift);
}

void LittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int shift = 0; shift < 8 * size; shift += 8) bytes += char(value >> shift);
}

void AddChunk(std::string& png, std::string_view type, std::string_view data) {
  BigEndian(png, uint32_t(data.size()), 4);
  const std::string typed = std::string(type) + std::string(data);
  png += typed;
  BigEndian(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))), 4);
}

}  // namespace

std::string Deflated(const std::string& raw) {
  uLongf size = compressBound(uLong(raw.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib cannot pack the picture");
  }
  packed.resize(size);
  return packed;
}

namespace {

/// A row of black: its filter byte, then a bit for each pixel.
void AddRows(std::string& raw, int width, int rows) {
  if (width > 0) raw.append(size_t(rows) * (1 + (width + 7) / 8), '\0');
}

}  // namespace

std::string Png(Int2 size, bool interlaced) {
  std::string png = "\x89PNG\r\n\x1a\n", header;
  BigEndian(header, size.x, 4);
  BigEndian(header, size.y, 4);
  header += std::string{1, 0, 0, 0, char(interlaced)};  // 1 bit of grey
  AddChunk(png, "IHDR", header);

  std::string raw;
  if (!interlaced) AddRows(raw, size.x, size.y);
  // Each of the seven passes is a picture of its own, of every so many pixels from a starting one.
  constexpr std::array<std::array<int, 4>, 7> kPasses{
      {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  for (const auto& [x, y, stepX, stepY] : kPasses) {
    if (interlaced) AddRows(raw, (size.x - x + stepX - 1) / stepX, (size.y - y + stepY - 1) / stepY);
  }
  AddChunk(png, "IDAT", Deflated(raw));
  AddChunk(png, "IEND", "");
  return png;
}

std::string Jpeg(Int2 size, bool progressive) {
  std::string jpeg = "\xff\xd8\xff";
  jpeg += progressive ? "\xff\xc2" : "\xff\xc0";
  // One component of 8 bits, not subsampled, with quantisation table 0.
  jpeg += std::string{0, 11, 8};
  BigEndian(jpeg, size.y, 2);
  BigEndian(jpeg, size.x, 2);
  jpeg += std::string{1, 1, 0x11, 0};
  jpeg += std::string{'\xff', '\xdb', 0, 67, 0} + std::string(64, 1);
  // One code of one bit in each table, for a difference of 0 and for the end of the block: every zero bit
  // pair is a block of grey.
  for (const char tableClass : {'\x00', '\x10'}) {
    jpeg += std::string{'\xff', '\xc4', 0, 20, tableClass, 1} + std::string(15, 0) + std::string(1, 0);
  }
  jpeg += std::string{'\xff', '\xda', 0, 8, 1, 1, 0, 0, char(progressive ? 0 : 63), 0};

  // Where one reading the markers by hand, who takes the fill byte for a marker and its successor for a
  // length, lands.
  const size_t decoy = 4 + (uint8_t(jpeg[4]) << 8 | uint8_t(jpeg[5]));
  jpeg.resize(std::max(decoy, jpeg.size() + 16), '\0');
  jpeg += std::string{'\xff', '\xc0', 0, 11, 8, 0, 16, 0, 16, 1, 1, 0x11, 0};
  jpeg += "\xff\xd9";
  return jpeg;
}

std::string PngWithChunk(std::string_view type, std::string_view data, std::optional<uint32_t> statedLength) {
  std::string png = "\x89PNG\r\n\x1a\n", header;
  BigEndian(header, 1, 4);
  BigEndian(header, 1, 4);
  header += std::string{1, 0, 0, 0, 0};
  AddChunk(png, "IHDR", header);
  if (statedLength) {
    BigEndian(png, *statedLength, 4);
    return png + std::string(type) + std::string(data);
  }
  AddChunk(png, type, data);
  std::string raw;
  AddRows(raw, 1, 1);
  AddChunk(png, "IDAT", Deflated(raw));
  AddChunk(png, "IEND", "");
  return png;
}

namespace {

/// Through libjpeg, from rows of `components` bytes a pixel all alike; `setUp` comes after the defaults.
std::string Compressed(Int2 size, const std::vector<JSAMPLE>& pixel, J_COLOR_SPACE space,
                       void (*setUp)(jpeg_compress_struct&)) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = size.x;
  info.image_height = size.y;
  info.input_components = int(pixel.size());
  info.in_color_space = space;
  jpeg_set_defaults(&info);
  setUp(info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row;
  for (int x = 0; x < size.x; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  while (info.next_scanline < info.image_height) {
    JSAMPROW into = row.data();
    jpeg_write_scanlines(&info, &into, 1);
  }
  jpeg_finish_compress(&info);
  std::string jpeg(reinterpret_cast<const char*>(buffer), length);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return jpeg;
}

}  // namespace

std::string JpegWithScans(Int2 size, int refinements) {
  std::string jpeg = Compressed(size, {128}, JCS_GRAYSCALE, [](jpeg_compress_struct& info) {
    static const jpeg_scan_info kScript[] = {
        {1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 1}, {1, {0}, 1, 63, 1, 0}};
    info.scan_info = kScript;
    info.num_scans = 3;
  });
  // The last scan with the Huffman table that comes just before it, up to the end of the picture. A marker
  // never stands within a scan's data, where a byte 0xff is always followed by a zero.
  const size_t scan = jpeg.rfind("\xff\xda");
  const size_t table = jpeg.rfind("\xff\xc4", scan);
  const size_t start = table != std::string::npos && table > jpeg.rfind("\xff\xda", scan - 1) ? table : scan;
  const std::string refinement = jpeg.substr(start, jpeg.size() - 2 - start);
  jpeg.resize(jpeg.size() - 2);
  for (int i = 1; i < refinements; ++i) jpeg += refinement;
  return jpeg + "\xff\xd9";
}

std::string InkJpeg(Int2 size, std::array<uint8_t, 4> ink, bool ycck) {
  return Compressed(
      size, {ink.begin(), ink.end()}, JCS_CMYK,
      ycck ? +[](jpeg_compress_struct& info) { jpeg_set_colorspace(&info, JCS_YCCK); }
           : +[](jpeg_compress_struct&) {});
}

std::string TwoComponentJpeg(Int2 size) {
  return Compressed(size, {128, 128}, JCS_UNKNOWN, [](jpeg_compress_struct&) {});
}

std::string LosslessWebPHeader(Int2 size) {
  std::string chunk = "\x2f";
  LittleEndian(chunk, uint32_t(size.x - 1) | uint32_t(size.y - 1) << 14, 4);
  chunk.append(7, '\0');
  std::string webp = "RIFF";
  LittleEndian(webp, uint32_t(4 + 8 + chunk.size()), 4);
  webp += "WEBPVP8L";
  LittleEndian(webp, uint32_t(chunk.size()), 4);
  return webp + chunk;
}

}  // namespace pelora::crafted
