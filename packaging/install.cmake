# Installing Orbalo: the program, its pictures and initial table, the launcher that gives each player a working directory, and the desktop files.
set(orbalo_app_id org.orbalo.Orbalo)
set(orbalo_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/orbalo)
set(orbalo_data_dir ${CMAKE_INSTALL_DATADIR}/orbalo)

# The real program sits out of PATH: started anywhere but in a filled working directory, it
# finds no pictures. Players start the launcher.
install(TARGETS orbalo RUNTIME DESTINATION ${orbalo_program_dir})

file(GLOB orbalo_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.bmp)
# The pictures at every scale, the 1x files and their @2x variants; never the table, nor a variant of it.
list(FILTER orbalo_pictures EXCLUDE REGEX "/back0001(@[^/]*)?\\.bmp$")
install(FILES ${orbalo_pictures} DESTINATION ${orbalo_data_dir}/pictures)
install(FILES ${PROJECT_SOURCE_DIR}/assets/back0001.bmp DESTINATION ${orbalo_data_dir})

# The launcher reaches the program and the pictures relative to itself, so an install under a
# prefix chosen only at install time (cmake --install --prefix) works as well.
file(RELATIVE_PATH ORBALO_LAUNCHER_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orbalo/orbalo)
file(RELATIVE_PATH ORBALO_LAUNCHER_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/orbalo)
configure_file(${PROJECT_SOURCE_DIR}/packaging/orbalo ${PROJECT_BINARY_DIR}/packaging/orbalo @ONLY)

# The icon is painted at build time, at every size so that none is scaled.
add_executable(orbalo_make_icon packaging/make_icon.cpp)
target_link_libraries(orbalo_make_icon PRIVATE orbalo_ball_painting orbalo_flags)
set_target_properties(orbalo_make_icon PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
set(orbalo_icon_dir ${PROJECT_BINARY_DIR}/packaging/icons)
set(orbalo_icon_sizes 32 48 64 128 256)
set(orbalo_icons)
foreach(size IN LISTS orbalo_icon_sizes)
  list(APPEND orbalo_icons ${orbalo_icon_dir}/${size}x${size}/apps/${orbalo_app_id}.png)
endforeach()
add_custom_command(OUTPUT ${orbalo_icons}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:orbalo_make_icon> ${orbalo_icon_dir} ${orbalo_app_id} ${orbalo_icon_sizes}
  DEPENDS orbalo_make_icon
  COMMENT "Painting the desktop icon"
  VERBATIM)
add_custom_target(orbalo_icon ALL DEPENDS ${orbalo_icons})
install(DIRECTORY ${orbalo_icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES packaging/${orbalo_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Where the launcher goes is known only once the prefix is, at install time. A distribution's
# own install under /usr puts it in /usr/games, as Debian's policy has for games; everywhere
# else (/usr/local, ~/.local) it goes to bin, which is on the player's PATH. Both lie one level
# below the prefix, so the launcher's relative paths hold in either. A menu starts the launcher
# by its full path, so the desktop entry is written at the same time.
set(orbalo_entry_template ${PROJECT_SOURCE_DIR}/packaging/${orbalo_app_id}.desktop)
set(orbalo_entry ${PROJECT_BINARY_DIR}/packaging/${orbalo_app_id}.desktop)
install(CODE "
  set(orbalo_launcher_dir [[${CMAKE_INSTALL_BINDIR}]])
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\" AND orbalo_launcher_dir STREQUAL \"bin\")
    set(orbalo_launcher_dir games)
  endif()
  if(NOT IS_ABSOLUTE \"\${orbalo_launcher_dir}\")
    set(orbalo_launcher_dir \"\${CMAKE_INSTALL_PREFIX}/\${orbalo_launcher_dir}\")
  endif()
  file(INSTALL DESTINATION \"\${orbalo_launcher_dir}\" TYPE PROGRAM FILES [[${PROJECT_BINARY_DIR}/packaging/orbalo]])
  file(READ [[${orbalo_entry_template}]] orbalo_entry_text)
  string(REPLACE [[@ORBALO_LAUNCHER@]] \"\${orbalo_launcher_dir}/orbalo\" orbalo_entry_text \"\${orbalo_entry_text}\")
  file(WRITE [[${orbalo_entry}]] \"\${orbalo_entry_text}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE FILES [[${orbalo_entry}]])
")

# The manual page, compressed as Debian does (gzip -9 without a time stamp, so that every build
# gives the same file).
find_program(ORBALO_GZIP gzip REQUIRED)
set(orbalo_manual ${PROJECT_BINARY_DIR}/packaging/orbalo.6.gz)
add_custom_command(OUTPUT ${orbalo_manual}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/orbalo.6 ${PROJECT_BINARY_DIR}/packaging/orbalo.6
  COMMAND ${ORBALO_GZIP} -9 -n -f ${PROJECT_BINARY_DIR}/packaging/orbalo.6
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/orbalo.6
  VERBATIM)
add_custom_target(orbalo_manual ALL DEPENDS ${orbalo_manual})
install(FILES ${orbalo_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence as a machine-readable copyright file and the change log, which a Debian package's
# own build (debian/) installs by itself.
option(ORBALO_INSTALL_DOCUMENTS "Install the copyright file and the change log" ON)
if(ORBALO_INSTALL_DOCUMENTS)
  set(orbalo_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
  add_custom_command(OUTPUT ${orbalo_changelog}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/debian/changelog ${PROJECT_BINARY_DIR}/packaging/changelog
    COMMAND ${ORBALO_GZIP} -9 -n -f ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog
    VERBATIM)
  add_custom_target(orbalo_changelog ALL DEPENDS ${orbalo_changelog})
  install(FILES debian/copyright ${orbalo_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
