/*
 * Packs and unpacks gzip data in memory with zlib. `Zip` and `UnZip` open a stream with matching
 * settings, and `pump` drives it to its end and closes it.
 */
#include "game/puzzle/zip_utils.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace game::ZipUtils {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

/// Runs all of `input` through a stream that has been opened, and closes it.
std::string pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*close)(z_streamp)) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  int status = Z_OK;
  // `Z_OK` means that there is more to do. Input that is empty or cut short makes `inflate` return
  // `Z_BUF_ERROR`, which ends the loop.
  while (status == Z_OK) {
    char chunk[4096];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = step(&stream, flush);
    output.append(chunk, sizeof chunk - stream.avail_out);
  }
  // Closed before the status is checked, so that a failed stream gives back its memory too.
  close(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error(std::string("gzip: ") + zError(status));
  return output;
}

}  // namespace

std::string Zip(std::string_view text) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
  return pump(stream, text, deflate, Z_FINISH, deflateEnd);
}

std::string UnZip(std::string_view zipped) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindow);
  return pump(stream, zipped, inflate, Z_NO_FLUSH, inflateEnd);
}

}  // namespace game::ZipUtils
