# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DAPP_ID=<id> -DVERSION=<x.y> -P InstallTest.cmake
# Builds the .deb with CPack, checks that its dependencies are what this machine has installed,
# unpacks it into a scratch root (dpkg -x: nothing of the machine changes, so tests may run in
# parallel and without root), starts the installed binary from there offscreen with its own
# data and home folders and checks the first frame it writes; then removes the root again.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " shown "${ARGN}")
    message(FATAL_ERROR "${shown}: exit ${rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/root" "${WORK_DIR}/home" "${WORK_DIR}/data")

run(cpack -G DEB -B "${WORK_DIR}/deb" --config "${BUILD_DIR}/CPackConfig.cmake")
file(GLOB debs "${WORK_DIR}/deb/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "CPack made ${count} packages: ${debs}")
endif()
message(STATUS "package: ${debs}")

# The libraries found by dpkg-shlibdeps and the fonts and QML modules named by hand.
run(dpkg-deb --field "${debs}" Depends)
set(depends "${out}")
message(STATUS "Depends: ${depends}")
foreach(wanted IN ITEMS libqt6quick6 libqt6dbus6 libicu fonts-stix fonts-lmodern
                        fonts-texgyre-math qml6-module-qtquick-controls)
  string(FIND "${depends}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${wanted}")
  endif()
endforeach()
# Each dependency (one of its alternatives) is installed here, so the unpacked app runs as an
# installed one would.
string(REGEX REPLACE "\\([^)]*\\)" "" names "${depends}")
string(REGEX REPLACE "[ \n]" "" names "${names}")
string(REPLACE "," ";" names "${names}")
foreach(dependency IN LISTS names)
  string(REPLACE "|" ";" alternatives "${dependency}")
  set(present FALSE)
  foreach(name IN LISTS alternatives)
    execute_process(COMMAND dpkg-query -W "-f=\${Status}" ${name} OUTPUT_VARIABLE status
                    ERROR_QUIET)
    if(status MATCHES "install ok installed")
      set(present TRUE)
    endif()
  endforeach()
  if(NOT present)
    message(FATAL_ERROR "dependency ${dependency} is not installed (scripts/setup)")
  endif()
endforeach()

run(dpkg-deb -x "${debs}" "${WORK_DIR}/root")
set(root "${WORK_DIR}/root/usr")
foreach(file IN ITEMS bin/quennet share/applications/${APP_ID}.desktop
                      share/metainfo/${APP_ID}.metainfo.xml
                      share/icons/hicolor/scalable/apps/${APP_ID}.svg
                      share/icons/hicolor/48x48/apps/${APP_ID}.png
                      share/icons/hicolor/256x256/apps/${APP_ID}.png)
  if(NOT EXISTS "${root}/${file}")
    message(FATAL_ERROR "the package has no /usr/${file}")
  endif()
endforeach()
run(desktop-file-validate --no-hints "${root}/share/applications/${APP_ID}.desktop")

# Started from the root, in a folder of its own, with nothing of the source or build tree in
# its environment.
set(app "${root}/bin/quennet")
set(environment --unset=QUENNET_SOURCE_DIR --unset=QUENNET_MATH_FONT_DIR --unset=DISPLAY
    --unset=WAYLAND_DISPLAY "HOME=${WORK_DIR}/home" "XDG_CONFIG_HOME=${WORK_DIR}/home/.config"
    "XDG_DATA_HOME=${WORK_DIR}/home/.local/share")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} "${app}" --version
  WORKING_DIRECTORY "${WORK_DIR}/home" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "quennet ${VERSION}\n")
  message(FATAL_ERROR "--version: exit ${rc}, printed '${out}'")
endif()
set(shot "${WORK_DIR}/subjects.png")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} "${app}" --offscreen
  --data-dir "${WORK_DIR}/data" --route subjects --screenshot "${shot}"
  WORKING_DIRECTORY "${WORK_DIR}/home" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT EXISTS "${shot}")
  message(FATAL_ERROR "the installed app made no screenshot: exit ${rc}\n${out}${err}")
endif()
# A PNG of the default window size, and more than a blank one weighs.
file(READ "${shot}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 16 size)
file(SIZE "${shot}" bytes)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "000001860000034c")
  message(FATAL_ERROR "${shot} is not a 390 x 844 PNG (header ${header})")
endif()
if(bytes LESS 20000)
  message(FATAL_ERROR "${shot} is ${bytes} bytes: nothing drawn")
endif()
message(STATUS "screenshot: ${shot} (${bytes} bytes)")
# The picture stays for a look; the installed tree goes.
file(REMOVE_RECURSE "${WORK_DIR}/root" "${WORK_DIR}/deb")
