# Lays out the web site beside the built program (cmake -P, with SITE and
# SOURCE): copies the page, its loader (web/rules.js at its head), the
# manifest and the icon, and writes the service worker. The site's version
# is drawn from the files' contents; the page, the loader and the worker
# carry it, and the files are fetched by addresses that hold it (?v=), so
# that a new build is never mixed with the old one. Each text and wasm file gets its compressed
# copies beside it (.gz, and .br where brotli is installed), for servers
# that send them as they are.
set(web ${SOURCE}/src/platform/backends/web)
set(sources ${web}/index.html ${web}/rules.js ${web}/loader.js ${web}/manifest.webmanifest ${web}/sw.js.in
    ${SOURCE}/data/vuridi-rezuruz.svg ${SITE}/vuridi-rezuruz.js ${SITE}/vuridi-rezuruz.wasm)
set(digests "")
foreach(f IN LISTS sources)
  file(SHA256 ${f} digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 VERSION "${digests}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
file(SIZE ${SITE}/vuridi-rezuruz.wasm WASM_BYTES)

# The page's icon written in the page (a data: address): no request of its
# own, on every visit.
file(READ ${SOURCE}/data/vuridi-rezuruz.svg icon)
string(REGEX REPLACE "[\r\n\t ]+" " " icon "${icon}")
string(REPLACE "%" "%25" icon "${icon}")
foreach(pair "#|%23" "<|%3C" ">|%3E" "\"|'")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" icon "${icon}")
endforeach()
string(STRIP "${icon}" icon)
set(ICON_URL "data:image/svg+xml,${icon}")
configure_file(${web}/index.html ${SITE}/index.html @ONLY)
file(READ ${web}/rules.js rules)
file(READ ${web}/loader.js loader)
string(CONFIGURE "${loader}" loader @ONLY)
file(WRITE ${SITE}/loader.js "${rules}${loader}")
configure_file(${web}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
configure_file(${SOURCE}/data/vuridi-rezuruz.svg ${SITE}/icon.svg COPYONLY)
set(FILES "  \"./\",\n  \"./loader.js?v=${VERSION}\",\n  \"./vuridi-rezuruz.js?v=${VERSION}\",\n")
string(APPEND FILES "  \"./vuridi-rezuruz.wasm?v=${VERSION}\",\n  \"./manifest.webmanifest\"")
configure_file(${web}/sw.js.in ${SITE}/sw.js @ONLY)

find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_FOUND)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${SOURCE}/cmake/web_compress.py ${SITE}
    RESULT_VARIABLE compressed)
  if(NOT compressed EQUAL 0)
    message(FATAL_ERROR "the site's compressed copies could not be written")
  endif()
else()
  message(WARNING "no python3: the site is laid out without its compressed copies")
endif()
