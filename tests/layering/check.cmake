# Fails where a room includes a header of a room it does not link: a line
#   #include "ROOM/FILE"
# in a source or header of a room, where ROOM is a room of the project that none of the
# room's targets links, directly or through others.
# usage: cmake -DROOT=<source folder> -DLISTING=<file> -P check.cmake
# LISTING has one line a room, "ROOM ALLOWED...": the rooms its targets link, itself included.
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${LISTING}" lines)
set(rooms)
foreach(line IN LISTS lines)
  string(REPLACE " " ";" fields "${line}")
  list(POP_FRONT fields room)
  list(APPEND rooms ${room})
  set(allowed_${room} ${fields})
endforeach()

set(climbs 0)
foreach(room IN LISTS rooms)
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${room}/*.h" "${ROOT}/${room}/*.cc")
  foreach(file IN LISTS files)
    file(STRINGS "${ROOT}/${file}" includes REGEX "^#include \"[A-Za-z_]+/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^#include \"([A-Za-z_]+)/([^\"]*)\".*" "\\1" other "${include}")
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${include}")
      if(other IN_LIST rooms AND NOT other IN_LIST allowed_${room})
        message(NOTICE "${file} includes ${header}, of a room that ${room}/ does not link")
        math(EXPR climbs "${climbs} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(climbs GREATER 0)
  message(FATAL_ERROR "${climbs} includes of rooms not linked")
endif()
message(NOTICE "every include stays within the rooms linked")
