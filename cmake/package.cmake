# What the program installs besides itself, and its Debian package.
#
# Always: the manual pages in English and French (compressed, as man keeps
# them), the AppStream metadata, and the icon at its usual sizes, drawn from
# data/vuridi-rezuruz.svg by rsvg-convert (librsvg2-bin) when it is there.
# With VR_DEB_PACKAGE (tools/package): also the package's own documents
# (copyright, changelog, lintian overrides) and CPack's settings for the
# .deb, which `cpack -G DEB` in the build folder then writes.
option(VR_DEB_PACKAGE "Set up the Debian package (tools/package builds it)" OFF)
set(VR_APP_ID org.tamikzidu.VuridiRezuruz)
set(VR_PACKAGE_MAINTAINER "The Tamik Zidu team <equipe@tamikzidu.org>"
    CACHE STRING "The Maintainer field of the Debian package")

find_program(VR_GZIP gzip REQUIRED)
# gzip -9n: the best compression, no name or time in the header, so that the
# same text always gives the same bytes.
function(vr_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "\"$1\" -9nc \"$2\" > \"$3\"" sh ${VR_GZIP} ${source} ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
endfunction()

set(VR_PACKAGE_OUT ${CMAKE_CURRENT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${VR_PACKAGE_OUT}/man/en ${VR_PACKAGE_OUT}/man/fr)
vr_gzip(${CMAKE_CURRENT_SOURCE_DIR}/data/man/vuridi-rezuruz.1
        ${VR_PACKAGE_OUT}/man/en/vuridi-rezuruz.1.gz)
vr_gzip(${CMAKE_CURRENT_SOURCE_DIR}/data/man/vuridi-rezuruz.fr.1
        ${VR_PACKAGE_OUT}/man/fr/vuridi-rezuruz.1.gz)
set(VR_PACKAGE_FILES
  ${VR_PACKAGE_OUT}/man/en/vuridi-rezuruz.1.gz ${VR_PACKAGE_OUT}/man/fr/vuridi-rezuruz.1.gz)
install(FILES ${VR_PACKAGE_OUT}/man/en/vuridi-rezuruz.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VR_PACKAGE_OUT}/man/fr/vuridi-rezuruz.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
install(FILES data/${VR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon in the sizes menus and software centres ask for.
find_program(VR_RSVG_CONVERT rsvg-convert)
if(VR_DEB_PACKAGE AND NOT VR_RSVG_CONVERT)
  message(FATAL_ERROR "The package's icons are drawn by rsvg-convert (Debian package librsvg2-bin)")
endif()
if(VR_RSVG_CONVERT)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${VR_PACKAGE_OUT}/icons/${size}x${size}/vuridi-rezuruz.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VR_PACKAGE_OUT}/icons/${size}x${size}
      COMMAND ${VR_RSVG_CONVERT} --width ${size} --height ${size} --format png
              --output ${png} ${CMAKE_CURRENT_SOURCE_DIR}/data/vuridi-rezuruz.svg
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/vuridi-rezuruz.svg
      COMMENT "Drawing the ${size}x${size} icon"
      VERBATIM)
    list(APPEND VR_PACKAGE_FILES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(STATUS "rsvg-convert not found: only the scalable icon is installed")
endif()

if(VR_DEB_PACKAGE)
  # The data folder is compiled into the program: the package's files must be
  # where the program looks for them.
  if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "The Debian package installs under /usr: configure with -DCMAKE_INSTALL_PREFIX=/usr")
  endif()
  # The program without the compiler's notes either, as Debian's own
  # packages are stripped.
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    --remove-section=.note \"\$ENV{DESTDIR}${CMAKE_INSTALL_FULL_BINDIR}/vuridi-rezuruz\"
    COMMAND_ERROR_IS_FATAL ANY)")
  set(VR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vuridi-rezuruz)
  vr_gzip(${CMAKE_CURRENT_SOURCE_DIR}/data/debian/changelog ${VR_PACKAGE_OUT}/changelog.gz)
  list(APPEND VR_PACKAGE_FILES ${VR_PACKAGE_OUT}/changelog.gz)
  install(FILES data/debian/copyright ${VR_PACKAGE_OUT}/changelog.gz DESTINATION ${VR_DOC_DIR})
  install(FILES data/debian/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vuridi-rezuruz)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME vuridi-rezuruz)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tutoring program in French on straight lines in the plane")
  # Read here, not through CPACK_PACKAGE_DESCRIPTION_FILE, which CPack hands
  # on with its quotes written as XML (&apos;).
  file(READ data/debian/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VR_PACKAGE_MAINTAINER})
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Depends: what dpkg-shlibdeps (dpkg-dev) finds the program linked to.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_STRIP_FILES ON)
  # Folders 0755 and files 0644 (the program 0755) whatever the umask of the
  # machine that builds the package.
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
  include(CPack)
endif()

add_custom_target(vr_package_files ALL DEPENDS ${VR_PACKAGE_FILES})
