# The SCORM packages of the browser version (cmake -P, with SITE, SOURCE,
# OUT and VERSION): for SCORM 1.2 and for SCORM 2004 4th Edition, the site as
# it is plus an imsmanifest.xml at the zip's root whose one SCO resource,
# index.html, lists every file of the site (but the compressed copies). Written as
# OUT/vuridi-rezuruz-scorm12.zip and OUT/vuridi-rezuruz-scorm2004.zip.
file(GLOB_RECURSE site_files RELATIVE ${SITE} LIST_DIRECTORIES false ${SITE}/*)
# The compressed copies are for web servers that send them; a platform
# serves the package's files as they are.
list(FILTER site_files EXCLUDE REGEX "\\.(gz|br)$")
list(SORT site_files)
set(FILES "")
foreach(f IN LISTS site_files)
  if(NOT FILES STREQUAL "")
    string(APPEND FILES "\n")
  endif()
  string(APPEND FILES "      <file href=\"${f}\"/>")
endforeach()
foreach(edition IN ITEMS scorm12 scorm2004)
  set(stage ${OUT}/scorm/${edition})
  file(REMOVE_RECURSE ${stage})
  file(MAKE_DIRECTORY ${stage})
  foreach(f IN LISTS site_files)
    get_filename_component(dir ${f} DIRECTORY)
    file(COPY ${SITE}/${f} DESTINATION ${stage}/${dir})
  endforeach()
  configure_file(${SOURCE}/src/platform/backends/web/imsmanifest-${edition}.xml.in
                 ${stage}/imsmanifest.xml @ONLY)
  set(zip ${OUT}/vuridi-rezuruz-${edition}.zip)
  file(REMOVE ${zip})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip --mtime=2026-01-01 --
            imsmanifest.xml ${site_files}
    WORKING_DIRECTORY ${stage}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the package ${zip} could not be written")
  endif()
endforeach()
