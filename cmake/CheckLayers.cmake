cmake_minimum_required(VERSION 3.25)
# cmake -DSRC=<src dir> -DLAYER=<layer> -DSTAMP=<file> -P CheckLayers.cmake
# Fails when a source or header of the layer includes a header of a higher layer or of a
# sibling on its level; on success touches the stamp so the build runs it again only when
# a file of the layer changes.
include(${CMAKE_CURRENT_LIST_DIR}/RodoLayers.cmake)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(rank ${RODO_LAYER_RANK_${LAYER}})
set(faults "")
foreach(file IN LISTS files)
  rodo_layer_of(${file} own)
  if(NOT own STREQUAL LAYER)
    continue()
  endif()
  file(STRINGS ${SRC}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS ${SRC}/${header})
      continue()  # a header of a library, not of the program
    endif()
    rodo_layer_of(${header} other)
    if(other STREQUAL LAYER)
      continue()
    endif()
    if(NOT RODO_LAYER_RANK_${other} LESS rank)
      string(APPEND faults "  src/${file} includes ${header} (${other})\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "The ${LAYER} layer includes headers of higher or sibling layers:\n${faults}")
endif()
file(TOUCH ${STAMP})
