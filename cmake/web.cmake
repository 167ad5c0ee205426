# The browser version, built with emscripten (emcmake cmake): the program
# above the platform as it is, the web backend, INFO.DOC embedded, and a
# folder of static files, site/, that any web server can serve:
# index.html, vuridi-rezuruz.js and .wasm, the icon, the web app manifest
# and the service worker that keeps them for use offline.
#
# The page side of the backend, the functions the program calls, is
# web/page.js, a JavaScript library of emscripten's, with the on-screen
# keypad in web/keypad.js (each named with SHELL:, which cmake does not fold
# into one option); web/scorm.js is the side of the learning platform a
# package is played in. The rules they share with the loader, which need no
# page, are web/rules.js, put before them (--pre-js) as at the head of the
# site's loader.js. The waits give the page back to the browser through
# Asyncify: only the one wait import, vr_web_wait, unwinds the stack, and
# exceptions (the end of the run thrown from a wait) go through
# emscripten's JavaScript-based handling.
set(VR_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(VR_WEB_PAGE_JS ${CMAKE_SOURCE_DIR}/src/platform/backends/web/page.js)
set(VR_WEB_A11Y_JS ${CMAKE_SOURCE_DIR}/src/platform/backends/web/a11y.js)
set(VR_WEB_KEYPAD_JS ${CMAKE_SOURCE_DIR}/src/platform/backends/web/keypad.js)
set(VR_WEB_PRESENT_JS ${CMAKE_SOURCE_DIR}/src/platform/backends/web/present.js)
set(VR_WEB_SCORM_JS ${CMAKE_SOURCE_DIR}/src/platform/backends/web/scorm.js)
set(VR_WEB_RULES_JS ${CMAKE_SOURCE_DIR}/src/platform/backends/web/rules.js)

add_executable(vuridi-rezuruz-web src/web_main.cpp src/platform/backends/web/web_backend.cpp)
target_link_libraries(vuridi-rezuruz-web PRIVATE vr_app)
set_target_properties(vuridi-rezuruz-web PROPERTIES
  OUTPUT_NAME vuridi-rezuruz SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${VR_SITE_DIR})
target_link_options(vuridi-rezuruz-web PRIVATE
  -fexceptions
  -sASYNCIFY
  -sASYNCIFY_IMPORTS=vr_web_wait
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  # (each library its own "SHELL:": cmake would fold a repeated option)
  "SHELL:--js-library ${VR_WEB_PAGE_JS}"
  "SHELL:--js-library ${VR_WEB_PRESENT_JS}"
  "SHELL:--js-library ${VR_WEB_A11Y_JS}"
  "SHELL:--js-library ${VR_WEB_KEYPAD_JS}"
  "SHELL:--js-library ${VR_WEB_SCORM_JS}"
  "SHELL:--pre-js ${VR_WEB_RULES_JS}"
  --embed-file ${CMAKE_SOURCE_DIR}/data/INFO.DOC@/INFO.DOC)
set_property(TARGET vuridi-rezuruz-web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/INFO.DOC ${VR_WEB_PAGE_JS} ${VR_WEB_PRESENT_JS} ${VR_WEB_A11Y_JS}
  ${VR_WEB_KEYPAD_JS} ${VR_WEB_SCORM_JS} ${VR_WEB_RULES_JS})

# The page, its loader, the icon, the manifest and the service worker, whose
# cache is named after the files it keeps so that a new build replaces the
# old one, and the compressed copies of the files (cmake/web_compress.py);
# then the SCORM packages for the learning platforms (Moodle and the school
# platforms), the site and a manifest zipped beside it. One rule makes both,
# so that no two targets lay out the site at once.
set(VR_WEB_PAGE_FILES
  ${CMAKE_SOURCE_DIR}/src/platform/backends/web/index.html
  ${CMAKE_SOURCE_DIR}/src/platform/backends/web/loader.js
  ${VR_WEB_RULES_JS}
  ${CMAKE_SOURCE_DIR}/cmake/web_compress.py
  ${CMAKE_SOURCE_DIR}/src/platform/backends/web/manifest.webmanifest
  ${CMAKE_SOURCE_DIR}/src/platform/backends/web/sw.js.in
  ${CMAKE_SOURCE_DIR}/data/vuridi-rezuruz.svg)
set(VR_SCORM_FILES
  ${CMAKE_SOURCE_DIR}/cmake/scorm_packages.cmake
  ${CMAKE_SOURCE_DIR}/src/platform/backends/web/imsmanifest-scorm12.xml.in
  ${CMAKE_SOURCE_DIR}/src/platform/backends/web/imsmanifest-scorm2004.xml.in)
set(VR_SCORM_ZIPS ${CMAKE_BINARY_DIR}/vuridi-rezuruz-scorm12.zip
                  ${CMAKE_BINARY_DIR}/vuridi-rezuruz-scorm2004.zip)
add_custom_command(
  OUTPUT ${VR_SITE_DIR}/sw.js ${VR_SCORM_ZIPS}
  COMMAND ${CMAKE_COMMAND} -DSITE=${VR_SITE_DIR} -DSOURCE=${CMAKE_SOURCE_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake
  COMMAND ${CMAKE_COMMAND} -DSITE=${VR_SITE_DIR} -DSOURCE=${CMAKE_SOURCE_DIR}
          -DOUT=${CMAKE_BINARY_DIR} -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_SOURCE_DIR}/cmake/scorm_packages.cmake
  DEPENDS vuridi-rezuruz-web ${VR_WEB_PAGE_FILES} ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake
          ${VR_SCORM_FILES}
  COMMENT "Laying out the web site and packing the SCORM packages"
  VERBATIM)
add_custom_target(vr_web_site ALL DEPENDS ${VR_SITE_DIR}/sw.js ${VR_SCORM_ZIPS})
