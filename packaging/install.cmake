# Installing Orbalo: the program, its pictures and initial table, the launcher that gives each player a working directory, and the desktop files.
set(orbalo_app_id org.orbalo.Orbalo)
set(orbalo_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/orbalo)
set(orbalo_data_dir ${CMAKE_INSTALL_DATADIR}/orbalo)

# The real program sits out of PATH: started anywhere but in a filled working directory, it
# finds no pictures. Players start the launcher.
install(TARGETS orbalo RUNTIME DESTINATION ${orbalo_program_dir})

file(GLOB orbalo_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.bmp)
list(FILTER orbalo_pictures EXCLUDE REGEX "/back0001\\.bmp$")
install(FILES ${orbalo_pictures} DESTINATION ${orbalo_data_dir}/pictures)
install(FILES ${PROJECT_SOURCE_DIR}/assets/back0001.bmp DESTINATION ${orbalo_data_dir})

# The launcher reaches the program and the pictures relative to itself, so an install under a
# prefix chosen only at install time (cmake --install --prefix) works as well.
file(RELATIVE_PATH ORBALO_LAUNCHER_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orbalo/orbalo)
file(RELATIVE_PATH ORBALO_LAUNCHER_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/orbalo)
configure_file(${PROJECT_SOURCE_DIR}/packaging/orbalo ${PROJECT_BINARY_DIR}/packaging/orbalo @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/orbalo DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon is painted at build time, at every size so that none is scaled.
add_executable(orbalo_make_icon packaging/make_icon.cpp)
target_link_libraries(orbalo_make_icon PRIVATE Qt6::Gui)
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

# A menu starts the launcher by its full path, which is known only once the prefix is: the
# desktop entry is written at install time.
if(IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR})
  set(orbalo_launcher_path ${CMAKE_INSTALL_BINDIR}/orbalo)
else()
  set(orbalo_launcher_path "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orbalo")
endif()
set(orbalo_entry_template ${PROJECT_SOURCE_DIR}/packaging/${orbalo_app_id}.desktop)
set(orbalo_entry ${PROJECT_BINARY_DIR}/packaging/${orbalo_app_id}.desktop)
install(CODE "
  file(READ [[${orbalo_entry_template}]] orbalo_entry_text)
  string(REPLACE [[@ORBALO_LAUNCHER@]] \"${orbalo_launcher_path}\" orbalo_entry_text \"\${orbalo_entry_text}\")
  file(WRITE [[${orbalo_entry}]] \"\${orbalo_entry_text}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE FILES [[${orbalo_entry}]])
")
