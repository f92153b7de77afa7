# One folder, one library: every .cpp of the folder belongs to it.
# fenodar_layer(<target> DEPS <targets below>)
#
# A layer sees only its own folder and the folders of the layers below it: its one
# include root is a folder of links in the build tree (retegek/<target>/) with a link per
# visible folder, so an include of a layer above fails to compile ("No such file").
function(fenodar_layer target)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  get_filename_component(mappa ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(mappak ${mappa})
  foreach(d ${L_DEPS})
    get_property(lathato GLOBAL PROPERTY FENODAR_MAPPAK_${d})
    list(APPEND mappak ${lathato})
  endforeach()
  list(REMOVE_DUPLICATES mappak)
  set_property(GLOBAL PROPERTY FENODAR_MAPPAK_${target} ${mappak})
  set(gyoker ${CMAKE_BINARY_DIR}/retegek/${target})
  file(REMOVE_RECURSE ${gyoker})
  file(MAKE_DIRECTORY ${gyoker})
  foreach(m ${mappak})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${m} ${gyoker}/${m} SYMBOLIC)
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${gyoker})
    target_link_libraries(${target} PUBLIC ${L_DEPS} Threads::Threads)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${gyoker})
    target_link_libraries(${target} INTERFACE ${L_DEPS} Threads::Threads)
  endif()
endfunction()
