# The build-time font generator and the glyph tables it writes.
#
# fontgen reads the 8x8 console fonts (PSF, gzip-compressed) and the Hershey
# stroke fonts (.jhf) installed by Debian's console-setup-linux and
# hershey-fonts-data, and writes one C++ source with the glyphs of the three
# screen fonts. Sets VR_FONT_DATA to that source.
set(VR_CONSOLE_FONTS /usr/share/consolefonts CACHE PATH "Folder of the console fonts")
set(VR_HERSHEY_FONTS /usr/share/hershey-fonts CACHE PATH "Folder of the Hershey fonts")

# fontgen finds each code page 437 character in the console fonts through
# the program's own code page table.
if(NOT EMSCRIPTEN)
add_executable(fontgen tools/fontgen/fontgen.cpp src/platform/gfx/cp437.cpp)
target_include_directories(fontgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(fontgen PRIVATE ZLIB::ZLIB)
set(VR_FONTGEN fontgen)
else()
# For the browser the glyphs are the same: fontgen still runs on the build
# machine, built there by its own compiler.
find_program(VR_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(VR_FONTGEN ${CMAKE_BINARY_DIR}/host/fontgen)
add_custom_command(
  OUTPUT ${VR_FONTGEN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${VR_HOST_CXX} -std=c++17 -O2 -I${CMAKE_SOURCE_DIR}/src
          ${CMAKE_SOURCE_DIR}/tools/fontgen/fontgen.cpp ${CMAKE_SOURCE_DIR}/src/platform/gfx/cp437.cpp
          -lz -o ${VR_FONTGEN}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/fontgen/fontgen.cpp ${CMAKE_SOURCE_DIR}/src/platform/gfx/cp437.cpp
          ${CMAKE_SOURCE_DIR}/src/platform/gfx/cp437.h
  COMMENT "Building the font generator for the build machine"
  VERBATIM)
endif()

set(VR_FONT_DATA ${CMAKE_BINARY_DIR}/generated/font_data.cpp)
set(VR_FONT_INPUTS
  ${VR_CONSOLE_FONTS}/FullGreek-VGA8.psf.gz
  ${VR_CONSOLE_FONTS}/Uni2-VGA8.psf.gz
  ${VR_HERSHEY_FONTS}/rowmant.jhf
  ${VR_HERSHEY_FONTS}/rowmans.jhf)
add_custom_command(
  OUTPUT ${VR_FONT_DATA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${VR_FONTGEN} ${VR_FONT_INPUTS} ${VR_FONT_DATA}
  DEPENDS ${VR_FONTGEN} ${VR_FONT_INPUTS}
  COMMENT "Generating the screen fonts"
  VERBATIM)
