# Installing the programs and building the Debian package (scripts/package.sh).
install(TARGETS brevant brevant-widget RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# They link only the system's libraries, so they need no search path of their own.
set_target_properties(brevant brevant-widget PROPERTIES INSTALL_RPATH "")

# The privacy lock checks the user's password through PAM service "brevant". PAM reads /etc,
# so a system install puts it there; any other prefix gets a copy under its own etc/.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(brevant_pam_dir /etc/pam.d)
else()
  set(brevant_pam_dir ${CMAKE_INSTALL_SYSCONFDIR}/pam.d)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/scripts/pam/brevant DESTINATION ${brevant_pam_dir}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

set(BREVANT_PACKAGE_RELEASE 1 CACHE STRING "The Debian revision of the package (0.1-<this>)")
set(BREVANT_PACKAGE_MAINTAINER "Brevant developers <packages@brevant.app>" CACHE STRING
  "Maintainer named in the Debian package")

# What Debian expects beside the programs: a manual page for each, the copyright and the
# changelog, compressed as Debian's tools do (gzip -9n: no name or time inside, so two builds
# are alike).
find_program(BREVANT_GZIP gzip REQUIRED)
set(BREVANT_DEBIAN_VERSION ${PROJECT_VERSION}-${BREVANT_PACKAGE_RELEASE})
execute_process(COMMAND env LC_ALL=C date -u -R -d "${BREVANT_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE BREVANT_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(brevant_doc_dir ${CMAKE_BINARY_DIR}/doc)
configure_file(${CMAKE_SOURCE_DIR}/scripts/package/changelog.in ${brevant_doc_dir}/changelog.Debian @ONLY)
set(brevant_compressed_docs ${brevant_doc_dir}/changelog.Debian.gz)
foreach(page brevant brevant-widget)
  configure_file(${CMAKE_SOURCE_DIR}/resources/man/${page}.1 ${brevant_doc_dir}/${page}.1 @ONLY)
  list(APPEND brevant_compressed_docs ${brevant_doc_dir}/${page}.1.gz)
endforeach()
foreach(compressed ${brevant_compressed_docs})
  string(REGEX REPLACE "\\.gz$" "" plain ${compressed})
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${BREVANT_GZIP} -9nkf ${plain}
    DEPENDS ${plain}
    VERBATIM)
endforeach()
add_custom_target(brevant_docs ALL DEPENDS ${brevant_compressed_docs})
install(FILES ${brevant_doc_dir}/brevant.1.gz ${brevant_doc_dir}/brevant-widget.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/scripts/package/copyright ${brevant_doc_dir}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brevant)
# What lintian reports that does not apply to a package outside Debian's archive, with why.
install(FILES ${CMAKE_SOURCE_DIR}/scripts/package/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brevant)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevant)
set(CPACK_PACKAGE_VENDOR Brevant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quit bad habits, one day at a time")
# Debian shows the description as written: lines stay within 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Brevant counts the time since you last gave in to a habit, what that saved\n"
  "you in money and time, and the goals you reach on the way. It comes with a\n"
  "desktop widget that shows one habit. All data stays on your machine.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${BREVANT_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BREVANT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BREVANT_STORE_PAGE_URL})
# Libraries come from what the programs link; the rest is loaded at run time and must be named:
# the QML modules the views import, the PAM stack the lock includes and Qt's Wayland plugin,
# without which both programs run through XWayland on a Wayland desktop (blurry at fractional
# scales) or not at all where XWayland is missing (Qt SVG, whose plugin draws the icons, is
# linked and so found).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(brevant_runtime_packages
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtcharts qml6-module-qt5compat-graphicaleffects
  qt6-wayland libpam-runtime)
list(JOIN brevant_runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Opening links and mail, the icon theme's index.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, hicolor-icon-theme")
# No maintainer scripts: the menu and icon caches are refreshed by the dpkg triggers of
# desktop-file-utils and gtk-update-icon-cache, and nothing of a removal may reach the users'
# data in their homes. The package is built for prefix /usr; the PAM file is a conffile, so an administrator's change survives updates.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/scripts/package/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
