# The .deb: `cpack -G DEB --config <build>/CPackConfig.cmake` after a build. The libraries come
# from dpkg-shlibdeps; what the app opens at run time (the math and emoji fonts, Qt's QML
# modules and platform plugins) is named here, as no library link shows it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quennet)
set(CPACK_PACKAGE_VENDOR ostrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quennet <support@quennet.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "math practice with generated problems and manipulatives")
set(CPACK_PACKAGE_DESCRIPTION
  "Problems generated on the spot across six subjects, answered with a math field and keyboard, "
  "choices, ordering and matching, or chocolate-bar, pizza and number-line manipulatives; "
  "explanations with typeset math and a daily reminder.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quennet.app/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-lmodern, fonts-texgyre-math, fonts-stix, fonts-noto-color-emoji, qt6-qpa-plugins, \
qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, \
qml6-module-qtquick, qml6-module-qtquick-templates, qml6-module-qtquick-controls, \
qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-shapes, \
qml6-module-qt-labs-lottieqt, qml6-module-qtwebengine")
# The reminder's timer needs a user session bus and manager; without them it falls back.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dbus-user-session")
include(CPack)
