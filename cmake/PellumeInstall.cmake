# Install rules and the Debian package.
#   <prefix>/bin/pellume
#   <prefix>/share/pellume/resources   shipped content (tables, layouts, pictures)
#   <prefix>/share/pellume/generated   content made at build time (dictionary, sounds)
#   <prefix>/share/applications, icons, metainfo, doc
# (pellume there is PELLUME_APP_FOLDER, the app's folder name.)
# The installed binary finds share/pellume beside its own bin/ folder, so the
# prefix may be moved (a scratch root, /usr, /opt/pellume).
include(GNUInstallDirs)

# `cmake --install` and cpack install what is built; they do not build again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS pellume RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PELLUME_SOURCE_RESOURCES}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${PELLUME_APP_FOLDER}/resources)
install(DIRECTORY ${PELLUME_GENERATED_RESOURCES}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${PELLUME_APP_FOLDER}/generated)

set(PELLUME_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
install(FILES ${PELLUME_PACKAGING}/example.pellume.Pellume.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PELLUME_PACKAGING}/example.pellume.Pellume.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PELLUME_PACKAGING}/icons/pellume.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${PELLUME_PACKAGING}/icons/hicolor/${size}x${size}/apps/pellume.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/NOTICE.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB (see docs/packaging.md)
set(CPACK_PACKAGE_NAME pellume)
set(CPACK_PACKAGE_VENDOR "Pellume developers")
set(CPACK_PACKAGE_CONTACT "Pellume developers <pellume@pellume.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle that teaches English words to Japanese speakers")
set(CPACK_PACKAGE_DESCRIPTION "Tap letter blocks to spell English words, read their Japanese meaning and bring the cats down to the rescue row. 40 levels, a word book of every word made, Japanese and English texts.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are read from the system: the game font, the Latin symbols and the kanji fallback.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-mplus, fonts-dejavu-core, fonts-ipaexfont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "espeak-ng")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pellume.example/")
include(CPack)

find_program(PELLUME_DPKG_DEB dpkg-deb)
if(PELLUME_DPKG_DEB)
  add_test(NAME packaging.DebInstallsAndPlaysFromAScratchRoot
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/deb_install_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(packaging.DebInstallsAndPlaysFromAScratchRoot PROPERTIES TIMEOUT 300)
endif()
