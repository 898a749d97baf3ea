# Rooms: each folder of code under src/ is a room (one library or program),
# declared with the rooms it may use. The build holds every room to that list:
#
#   scenara_room(<folder> TARGETS <target>... [PUBLIC <room>...] [PRIVATE <room>...])
#
# <folder> is the room's folder under src/ (questions, editor/undo). The first
# target is the room's library or program; it links the rooms it uses, PUBLIC
# those its headers include, PRIVATE those only its sources include. Further
# targets (a program's main()) compile in the room and link the first target
# themselves.
#
# A room compiles with one include folder of its own,
# <build>/rooms/<folder>/include, made of links: its own folder, and each room
# it uses. `#include "picture/Picture.h"` therefore compiles only in a room
# that uses picture; anywhere else the compiler stops with "No such file or
# directory". A used room is seen through its face, <build>/rooms/<folder>/face:
# links to its own headers (not its subfolders, unless they are rooms it
# exposes) and to the rooms its headers include (its PUBLIC rooms), so that a
# header's own includes resolve beside the header without being open to the
# room that includes it.
#
# Targets outside the rooms (tests, benchmarks, fuzz targets, tools) that link
# a room see all of src/.
#
# scenara_rooms_finish(), after the last room, checks the declarations (every
# used room declared, no cycle), links the rooms, builds the include folders
# and writes <build>/rooms/rooms.txt, one line per room ("folder: rooms it may
# use"), which tests/layering checks the sources and the README against.

set(SCENARA_ROOMS_DIR ${PROJECT_BINARY_DIR}/rooms)
# True when the target being compiled belongs to no room.
set(SCENARA_NOT_IN_A_ROOM "$<STREQUAL:$<TARGET_PROPERTY:SCENARA_ROOM>,>")

function(scenara_room folder)
  cmake_parse_arguments(R "" "" "TARGETS;PUBLIC;PRIVATE" ${ARGN})
  if(R_UNPARSED_ARGUMENTS OR NOT R_TARGETS)
    message(FATAL_ERROR "scenara_room(${folder}): expected TARGETS <target>... [PUBLIC <room>...] [PRIVATE <room>...]")
  endif()
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder})
    message(FATAL_ERROR "scenara_room(${folder}): there is no folder src/${folder}")
  endif()
  get_property(rooms GLOBAL PROPERTY SCENARA_ROOMS)
  if(folder IN_LIST rooms)
    message(FATAL_ERROR "scenara_room(${folder}): declared twice")
  endif()
  foreach(used IN LISTS R_PUBLIC)
    if(used IN_LIST R_PRIVATE)
      message(FATAL_ERROR "scenara_room(${folder}): ${used} is both PUBLIC and PRIVATE")
    endif()
  endforeach()
  if(folder IN_LIST R_PUBLIC OR folder IN_LIST R_PRIVATE)
    message(FATAL_ERROR "scenara_room(${folder}): a room does not list itself")
  endif()

  string(MAKE_C_IDENTIFIER "${folder}" id)
  set_property(GLOBAL APPEND PROPERTY SCENARA_ROOMS ${folder})
  list(GET R_TARGETS 0 main)
  set_property(GLOBAL PROPERTY SCENARA_ROOM_TARGET_${id} ${main})
  set_property(GLOBAL PROPERTY SCENARA_ROOM_PUBLIC_${id} ${R_PUBLIC})
  set_property(GLOBAL PROPERTY SCENARA_ROOM_PRIVATE_${id} ${R_PRIVATE})

  foreach(target IN LISTS R_TARGETS)
    set_property(TARGET ${target} PROPERTY SCENARA_ROOM ${folder})
    target_include_directories(${target} PRIVATE ${SCENARA_ROOMS_DIR}/${folder}/include)
  endforeach()
  get_target_property(type ${main} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    target_include_directories(${main} INTERFACE "$<${SCENARA_NOT_IN_A_ROOM}:${PROJECT_SOURCE_DIR}/src>")
  endif()
endfunction()

# Makes the link <root>/<path> to <target>, with real folders above it. A
# folder above it that is itself a link would put the new link into another
# room's face, so that is refused.
function(_scenara_room_link root path target why)
  get_filename_component(parent "${path}" DIRECTORY)
  set(above "")
  if(parent)
    string(REPLACE "/" ";" parts "${parent}")
    foreach(part IN LISTS parts)
      string(APPEND above "${part}")
      if(IS_SYMLINK "${root}/${above}")
        message(FATAL_ERROR "${why}: cannot show ${path} beside the room ${above} it lies in; use one of them")
      endif()
      string(APPEND above "/")
    endforeach()
    file(MAKE_DIRECTORY "${root}/${parent}")
  endif()
  if(EXISTS "${root}/${path}" OR IS_SYMLINK "${root}/${path}")
    message(FATAL_ERROR "${why}: ${path} is shown twice")
  endif()
  file(CREATE_LINK "${target}" "${root}/${path}" SYMBOLIC)
endfunction()

function(scenara_rooms_finish)
  get_property(rooms GLOBAL PROPERTY SCENARA_ROOMS)
  set(src ${PROJECT_SOURCE_DIR}/src)
  foreach(room IN LISTS rooms)
    string(MAKE_C_IDENTIFIER "${room}" id)
    get_property(public_${id} GLOBAL PROPERTY SCENARA_ROOM_PUBLIC_${id})
    get_property(private_${id} GLOBAL PROPERTY SCENARA_ROOM_PRIVATE_${id})
    set(uses_${id} ${public_${id}} ${private_${id}})
    foreach(used IN LISTS uses_${id})
      if(NOT used IN_LIST rooms)
        message(FATAL_ERROR "Room ${room} uses ${used}, which is no room (scenara_room)")
      endif()
    endforeach()
  endforeach()

  # No cycle: take away rooms whose used rooms are all taken, until none are left.
  set(left ${rooms})
  while(left)
    set(taken "")
    foreach(room IN LISTS left)
      string(MAKE_C_IDENTIFIER "${room}" id)
      set(ready TRUE)
      foreach(used IN LISTS uses_${id})
        if(used IN_LIST left)
          set(ready FALSE)
        endif()
      endforeach()
      if(ready)
        list(APPEND taken ${room})
      endif()
    endforeach()
    if(NOT taken)
      message(FATAL_ERROR "These rooms use each other in a cycle: ${left}")
    endif()
    list(REMOVE_ITEM left ${taken})
  endwhile()

  set(map "# Each room under src/ and the rooms it may use (cmake/Rooms.cmake).\n")
  foreach(room IN LISTS rooms)
    string(MAKE_C_IDENTIFIER "${room}" id)
    get_property(target GLOBAL PROPERTY SCENARA_ROOM_TARGET_${id})
    set(public_targets "")
    set(private_targets "")
    foreach(kind public private)
      foreach(used IN LISTS ${kind}_${id})
        string(MAKE_C_IDENTIFIER "${used}" used_id)
        get_property(used_target GLOBAL PROPERTY SCENARA_ROOM_TARGET_${used_id})
        list(APPEND ${kind}_targets ${used_target})
      endforeach()
    endforeach()
    target_link_libraries(${target} PUBLIC ${public_targets} PRIVATE ${private_targets})
    list(JOIN uses_${id} " " line)
    string(APPEND map "${room}: ${line}\n")

    # The face: the room's headers, the room under its own name, and the rooms
    # its headers include.
    set(face ${SCENARA_ROOMS_DIR}/${room}/face)
    file(REMOVE_RECURSE ${face})
    file(MAKE_DIRECTORY ${face})
    file(GLOB headers CONFIGURE_DEPENDS ${src}/${room}/*.h)
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${face}/${name} SYMBOLIC)
    endforeach()
    _scenara_room_link(${face} ${room} ${face} "The face of room ${room}")
    foreach(used IN LISTS public_${id})
      if(used MATCHES "^${room}/(.*)$")
        _scenara_room_link(${face} ${CMAKE_MATCH_1} ${SCENARA_ROOMS_DIR}/${used}/face "The face of room ${room}")
      else()
        _scenara_room_link(${face} ${used} ${SCENARA_ROOMS_DIR}/${used}/face "The face of room ${room}")
      endif()
    endforeach()

    # The room's include folder: its own folder, less the rooms inside it
    # that it does not use, and the faces of the rooms it uses.
    set(include ${SCENARA_ROOMS_DIR}/${room}/include)
    file(REMOVE_RECURSE ${include})
    file(MAKE_DIRECTORY ${include}/${room})
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${src}/${room}/*)
    foreach(entry IN LISTS entries)
      get_filename_component(name ${entry} NAME)
      if("${room}/${name}" IN_LIST rooms AND NOT "${room}/${name}" IN_LIST uses_${id})
        continue()
      endif()
      file(CREATE_LINK ${entry} ${include}/${room}/${name} SYMBOLIC)
    endforeach()
    foreach(used IN LISTS uses_${id})
      if(NOT used MATCHES "^${room}/")
        _scenara_room_link(${include} ${used} ${SCENARA_ROOMS_DIR}/${used}/face "Room ${room}")
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${SCENARA_ROOMS_DIR}/rooms.txt CONTENT "${map}" @ONLY)
endfunction()
