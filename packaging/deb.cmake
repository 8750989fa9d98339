# The Debian package (make deb): everything the install rules install, under /usr, with its
# dependencies worked out from the program by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Orbalo developers <orbalo@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program links no Wayland library: Qt loads its Wayland plug-in when the desktop is one.
# The game's own translations are built into it; Qt's (its standard buttons and menus) come
# from the distribution's catalogues.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# The windows' texts are laid out for Liberation Sans, which the dialogs put in place of their
# designed face and fontconfig in place of Arial; without it every text would fall back to
# whatever face the system has, wider or narrower than the windows were measured for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The build keeps its debugging information; the package ships the program stripped.
set(CPACK_STRIP_FILES ON)
# Lintian finds no error and no warning. It leaves four notes (I:), kept on purpose:
# - binary-has-unneeded-section .comment: CPack strips as `install -s` does, without removing
#   the compiler's version note; it costs a few bytes.
# - hardening-no-bindnow, hardening-no-fortify-functions: the program is built with the
#   project's own flags, the same for the package as for the tests, not with dpkg-buildflags;
#   it reads only its own pictures and table, through Qt.
# - spelling-error-in-binary allign, Alligning, usefull: the Rules window's text, shown as
#   the game was designed.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "line up five balls of one colour on a nine by nine board")
# The control file's extended description; CPack indents each line and puts the summary above.
set(CPACK_PACKAGE_DESCRIPTION "Orbalo is a board game for one player. Click a ball to pick it up, then
click an empty cell: the ball walks there along a shortest free route.
Five or more balls of one colour in a row, a column or a diagonal vanish
and score points, more for every ball beyond five. A move that clears
nothing brings three new balls, whose colours are always shown in advance.
The game ends when the board is full; the nine best results are kept in a
high-score table.")
include(CPack)
