# cmake -DSOURCE_DIR=<root> -P room_faces.cmake
#
# Each room of src/app is a folder whose face.h is all that others may use of it: an include folder
# can stop a room reaching one it does not link, but not a room reaching past the face of one it
# does, since the face's own includes must resolve. So every include of another room's header, from
# a room or from the wiring in src/app itself, names that room's face.h.
cmake_policy(SET CMP0057 NEW) # IN_LIST
file(GLOB faces RELATIVE ${SOURCE_DIR}/src/app ${SOURCE_DIR}/src/app/*/face.h)
set(rooms "")
foreach(face IN LISTS faces)
  get_filename_component(room ${face} DIRECTORY)
  list(APPEND rooms ${room})
endforeach()
list(LENGTH rooms count)
if(count LESS 2)
  message(FATAL_ERROR "fewer than two rooms with a face.h under src/app: the test would prove nothing")
endif()
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/app/*.h ${SOURCE_DIR}/src/app/*.cpp)
set(wrong "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH relative ${SOURCE_DIR}/src/app ${source})
  string(REGEX MATCH "^[^/]+/" own "${relative}")
  string(REGEX REPLACE "/$" "" own "${own}")
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"app/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"app/([^\"/]*)/([^\"]*)\".*$" "\\1;\\2" parts "${line}")
    list(LENGTH parts n)
    if(NOT n EQUAL 2)
      continue() # a header of the wiring itself, "app/program.h"
    endif()
    list(GET parts 0 room)
    list(GET parts 1 header)
    if(room IN_LIST rooms AND NOT room STREQUAL own AND NOT header STREQUAL "face.h")
      string(APPEND wrong "  src/app/${relative}: \"app/${room}/${header}\"\n")
    endif()
  endforeach()
endforeach()
if(wrong)
  message(FATAL_ERROR "Includes that reach past a room's face:\n${wrong}Include \"app/<room>/face.h\".")
endif()
message(STATUS "${count} rooms (${rooms}), each reached only through its face")
