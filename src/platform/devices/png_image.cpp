/*
 * Writes a picture of palette indices as an RGB PNG and reads PNGs back as RGB pixels, through
 * libpng's simplified interface. Each function works from a local png_image and a buffer holding
 * the whole picture. WritePng removes a regular file it could not finish; ReadPng sets its outputs
 * only once the decoding has succeeded.
 */
#include "platform/devices/png_image.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/devices/textfile.h"

namespace platform {

bool WritePng(const std::string& path, const uint8_t* indices, const Rgb palette[16], int width,
              int height, std::string& error) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    // The mask keeps the index within the 16 palette entries.
    const Rgb& c = palette[indices[i] & 15];
    rgb[3 * i] = c.r;
    rgb[3 * i + 1] = c.g;
    rgb[3 * i + 2] = c.b;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // The file is opened here rather than by the library, so that a failure
  // can say why in the system's terms (a missing folder, a full disk).
  auto fail = [&](int why) {
    error = "écriture impossible de l'image " + path +
            (why != 0 ? " (" + FileErrorText(why) + ")" : std::string());
    return false;
  };
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return fail(errno);
  struct stat st {};
  // Asked while the file is still open, so that the removal after a failure spares a device given
  // as the path.
  const bool regular = fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode);
  // Cleared so that a library failure without a system error leaves 0, and the message then gives
  // no reason in brackets.
  errno = 0;
  const bool written =
      png_image_write_to_stdio(&image, file, 0, rgb.data(), width * 3, nullptr) != 0;
  // Saved before fclose, which may overwrite errno.
  int why = errno;
  const bool closed = std::fclose(file) == 0;
  if (written) why = closed ? 0 : errno;
  if (!written || !closed) {
    if (regular) std::remove(path.c_str());  // no picture cut short
    return fail(why);
  }
  return true;
}

bool ReadPng(const std::string& path, std::vector<Rgb>& pixels, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  // The size depends on the format, so the format must be set first.
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = Rgb{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
  return true;
}

}  // namespace platform
