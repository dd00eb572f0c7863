# Installing the game as a desktop program, and its Debian package (make deb).
# Included from the top CMakeLists.txt once the bimbly target exists.
set(BIMBLY_APP_ID org.bimblyboy.BimblyBoy)
set(BIMBLY_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(CPACK_PACKAGE_CONTACT "The Bimbly Boy developers <developers@bimblyboy.org>")
# Folders made on the way are 755 whatever the umask (lintian counts a group-writable one).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The icon's usual sizes are rendered from the one SVG; the manual page and the changelog
# are compressed the way Debian wants them (gzip -9n: no name or time inside).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(BIMBLY_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/icons/bimbly-boy.svg)
set(BIMBLY_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(packaging_outputs "")
foreach(size IN LISTS BIMBLY_ICON_SIZES)
  set(png ${BIMBLY_PACKAGING_OUT}/icons/${size}x${size}/${BIMBLY_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BIMBLY_PACKAGING_OUT}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${BIMBLY_ICON_SVG}
    DEPENDS ${BIMBLY_ICON_SVG} VERBATIM)
  list(APPEND packaging_outputs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/packaging/${BIMBLY_APP_ID}.metainfo.xml.in
               ${BIMBLY_PACKAGING_OUT}/${BIMBLY_APP_ID}.metainfo.xml @ONLY)
foreach(name bimbly.6 changelog)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${name}.in ${BIMBLY_PACKAGING_OUT}/${name} @ONLY)
  add_custom_command(OUTPUT ${BIMBLY_PACKAGING_OUT}/${name}.gz
    COMMAND ${GZIP_PROGRAM} -9n -c ${BIMBLY_PACKAGING_OUT}/${name} > ${BIMBLY_PACKAGING_OUT}/${name}.gz
    DEPENDS ${BIMBLY_PACKAGING_OUT}/${name})
  list(APPEND packaging_outputs ${BIMBLY_PACKAGING_OUT}/${name}.gz)
endforeach()
add_custom_target(bimbly_desktop_files ALL DEPENDS ${packaging_outputs})

install(TARGETS bimbly RUNTIME DESTINATION ${BIMBLY_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${BIMBLY_INSTALL_ASSETS})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BIMBLY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BIMBLY_PACKAGING_OUT}/${BIMBLY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BIMBLY_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${BIMBLY_APP_ID}.svg)
install(FILES ${BIMBLY_PACKAGING_OUT}/bimbly.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${BIMBLY_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bimbly-boy)

# The Debian package: its library dependencies are read off the program by dpkg-shlibdeps;
# the font is read at run time, so it is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bimbly-boy)
set(CPACK_PACKAGE_VENDOR "The Bimbly Boy developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "care-and-play game for young children")
set(CPACK_PACKAGE_DESCRIPTION "A child talks to Bimbly Boy and he repeats it in a funny high voice while his
mouth moves; pokes him and he giggles or winces; his eyes follow the finger.
In the bathroom the child brushes his teeth, earns coins and chooses new
things for his rooms. Everything is shown in pictures.

Nothing leaves the computer: the game has no account and sends nothing over
the network. Every way out of the game first asks a grown-up.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://bimblyboy.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika")
# Links open in the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
