# `cmake --install` and CPack: the program and its bundles in one folder of their own (the program finds its bundles
# beside itself), a command on the path, a desktop entry and icon, and the credits with the licences.

include(GNUInstallDirs)

set(game_folder ${CMAKE_INSTALL_LIBDIR}/brass-storm)
install(TARGETS brass-storm RUNTIME DESTINATION ${game_folder})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bundles/ DESTINATION ${game_folder}/bundles)
# The command on the path is a relative link, so the installed tree can move as a whole.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${game_folder}/brass-storm \"\${bin}/brass-storm\" SYMBOLIC)
")
install(FILES ${CMAKE_SOURCE_DIR}/dist/brass-storm.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/brass-storm.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/brass-storm)
install(FILES ${CMAKE_SOURCE_DIR}/dist/CREDITS.md DESTINATION ${doc_folder})
foreach(pair "fonts-cherrybomb;licence-cherry-bomb" "fonts-league-spartan;licence-league-spartan"
             "musescore-general-soundfont-small;licence-sound-font")
  list(GET pair 0 package)
  list(GET pair 1 name)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${doc_folder} RENAME ${name})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brass-storm)
set(CPACK_PACKAGE_VENDOR "The BRASS STORM developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A run-and-gun platformer in a brass city under a storm")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brass-storm)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The BRASS STORM developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
