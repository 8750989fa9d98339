# orbalo_publish_headers(TARGET [BASE DIR]): TARGET's include directory holds the headers it
# lists among its sources and no other, each under its path from DIR (the repository root
# unless given), as the code includes them: "table/score_table.h". The folder is made in the
# build tree of links to the headers themselves, so an edit needs no new configure; a header
# that a library does not list, or that belongs to a library the target does not link, is not
# found. The include directories so follow the libraries and the layers they stand for.
function(orbalo_publish_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE" "")
  if(NOT arg_BASE)
    set(arg_BASE ${PROJECT_SOURCE_DIR})
  endif()
  set(folder ${PROJECT_BINARY_DIR}/include/${target})
  # Made afresh at each configure, so a header taken out of the list is gone from it too.
  file(REMOVE_RECURSE ${folder})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.h$")
      continue()
    endif()
    get_filename_component(header ${source} ABSOLUTE BASE_DIR ${source_dir})
    file(RELATIVE_PATH name ${arg_BASE} ${header})
    get_filename_component(parent ${folder}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${header} ${folder}/${name} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${folder})
  else()
    target_include_directories(${target} PUBLIC ${folder})
  endif()
endfunction()
