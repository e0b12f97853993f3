# cmake -DBUILD_DIR=<build> -DVERSION=<version> -DCPACK=<cpack> -DSOURCE_DIR=<this folder> -P package_test.cmake
# Makes the Debian packages from the build as `cpack -G DEB` in it does (fishkodrom, and
# fishkodrom-photo where reading pictures is built), reads their control fields and file lists,
# unpacks them into a temporary root (dpkg-deb -x) and checks the program there as an installed one,
# started with a ticket file.
string(RANDOM LENGTH 10 tag)
set(root "/tmp/fishkodrom-package-${tag}")
set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()
macro(give_up text)
  file(REMOVE_RECURSE "${root}")
  message(FATAL_ERROR "${text}")
endmacro()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CPACK} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${root}/out"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(deb "${root}/out/fishkodrom_${VERSION}_${arch}.deb")
if(NOT rc EQUAL 0 OR NOT EXISTS "${deb}")
  file(GLOB made "${root}/out/*.deb")
  give_up("cpack (${rc}) made no ${deb} (made: ${made}):\n${out}")
endif()

# ---- Control fields.
macro(field name)
  execute_process(COMMAND dpkg-deb -f "${deb}" ${name} OUTPUT_VARIABLE ${name} OUTPUT_STRIP_TRAILING_WHITESPACE)
endmacro()
set(photo_deb "${root}/out/fishkodrom-photo_${VERSION}_${arch}.deb")
if(PHOTO AND NOT EXISTS "${photo_deb}")
  give_up("cpack made no ${photo_deb}:\n${out}")
endif()
foreach(name Package Version Architecture Section Priority Maintainer Depends Recommends Description)
  field(${name})
endforeach()
foreach(pair "Package=fishkodrom" "Version=${VERSION}" "Architecture=${arch}" "Section=games" "Priority=optional")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 want)
  if(NOT "${${name}}" STREQUAL want)
    fail("${name} is '${${name}}', not '${want}'")
  endif()
endforeach()
if(NOT Maintainer MATCHES "<[^@>]+@[^>]+>$")
  fail("Maintainer '${Maintainer}' has no address")
endif()
if(NOT Description MATCHES "^[^\n]+\n .+")
  fail("Description has no summary line and text:\n${Description}")
endif()
# The libraries' packages come from the binary (dpkg-shlibdeps), each with the least version it
# needs; the fonts and the toolkit's translations are the player's.
foreach(want "libc6 \\(>= " "libstdc\\+\\+6 \\(>= " "libqt6core6 \\(>= " "libqt6widgets6 \\(>= "
             "libqt6multimedia6 \\(>= " "fonts-liberation2")
  if(NOT Depends MATCHES "(^|, )${want}")
    fail("Depends lacks ${want}: ${Depends}")
  endif()
endforeach()
set(recommended fonts-dejavu-core qt6-translations-l10n)
if(PHOTO)
  list(APPEND recommended fishkodrom-photo)
endif()
foreach(want ${recommended})
  if(NOT Recommends MATCHES "(^|, )${want}(,|$)")
    fail("Recommends lacks ${want}: ${Recommends}")
  endif()
endforeach()
# A player typing tickets installs no image library.
if(Depends MATCHES "opencv|poppler")
  fail("the program's package depends on the image libraries: ${Depends}")
endif()

# ---- The file lists: exactly these files, owned by root, the program alone executable.
function(check_files deb)
  set(expected ${ARGN})
  execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE listing)
  string(REPLACE "\n" ";" listing "${listing}")
  set(files "")
  set(wrong "")
  foreach(line IN LISTS listing)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([-d])([rwx-]+) root/root +[0-9]+ [0-9-]+ [0-9:]+ \\./(.*)$")
      string(APPEND wrong "  not a root-owned file or folder: ${line}\n")
      continue()
    endif()
    set(type "${CMAKE_MATCH_1}")
    set(mode "${CMAKE_MATCH_2}")
    set(path "${CMAKE_MATCH_3}")
    if(type STREQUAL "d")
      if(NOT mode STREQUAL "rwxr-xr-x")
        string(APPEND wrong "  folder ${path} is ${mode}\n")
      endif()
      continue()
    endif()
    list(APPEND files "${path}")
    set(want_mode "rw-r--r--")
    if(path STREQUAL "usr/games/fishkodrom")
      set(want_mode "rwxr-xr-x")
    endif()
    if(NOT mode STREQUAL want_mode)
      string(APPEND wrong "  ${path} is ${mode}, not ${want_mode}\n")
    endif()
  endforeach()
  list(SORT files)
  list(SORT expected)
  if(NOT files STREQUAL expected)
    string(REPLACE ";" "\n    " files_text "${files}")
    string(APPEND wrong "  ${deb} holds:\n    ${files_text}\n")
  endif()
  set(failures "${failures}${wrong}" PARENT_SCOPE)
endfunction()
check_files("${deb}"
    usr/games/fishkodrom
    usr/lib/fishkodrom/libfishkodrom-audio.so
    usr/share/applications/fishkodrom.desktop
    usr/share/doc/fishkodrom/changelog.gz
    usr/share/doc/fishkodrom/copyright
    usr/share/fishkodrom/Звук1.wav
    usr/share/fishkodrom/Звук2.wav
    usr/share/fishkodrom/Звук3.wav
    usr/share/fishkodrom/Звук4.wav
    usr/share/icons/hicolor/64x64/apps/fishkodrom.png
    usr/share/icons/hicolor/64x64/mimetypes/application-x-fishkodrom-ticket.png
    usr/share/man/man6/fishkodrom.6.gz
    usr/share/metainfo/org.fishkodrom.Fishkodrom.metainfo.xml
    usr/share/mime/packages/fishkodrom.xml)

# ---- The reading of pictures: its own package, for this very version of the program, with the
# image libraries read off its binary.
if(PHOTO)
  set(main_deb "${deb}")
  set(deb "${photo_deb}")
  foreach(name Package Version Section Depends Description)
    field(${name})
  endforeach()
  if(NOT Package STREQUAL "fishkodrom-photo" OR NOT Version STREQUAL VERSION OR NOT Section STREQUAL "games")
    fail("the photo package is '${Package}' '${Version}' '${Section}'")
  endif()
  foreach(want "fishkodrom \\(= ${VERSION}\\)" "libopencv-core[0-9a-z.]* \\(>= " "libpoppler-cpp[0-9a-z]* \\(>= ")
    if(NOT Depends MATCHES "(^|, )${want}")
      fail("the photo package's Depends lacks ${want}: ${Depends}")
    endif()
  endforeach()
  if(NOT Description MATCHES "^[^\n]+\n .+")
    fail("the photo package's Description has no summary line and text:\n${Description}")
  endif()
  check_files("${deb}"
      usr/lib/fishkodrom/libfishkodrom-photo.so
      usr/share/doc/fishkodrom-photo/changelog.gz
      usr/share/doc/fishkodrom-photo/copyright)
  set(deb "${main_deb}")
endif()

# ---- Unpacked, it is an installed program like any other; its history names this version.
foreach(each "${deb}" "${photo_deb}")
  if(NOT EXISTS "${each}")
    continue()
  endif()
  execute_process(COMMAND dpkg-deb -x "${each}" "${root}/unpacked" RESULT_VARIABLE rc ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    give_up("dpkg-deb -x ${each} failed: ${out}")
  endif()
endforeach()
set(prefix "${root}/unpacked/usr")
set(program games/fishkodrom)
execute_process(COMMAND gzip -dc "${prefix}/share/doc/fishkodrom/changelog.gz" OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^fishkodrom \\(([^)]+)\\)" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
  fail("the changelog's first entry is not ${VERSION}")
endif()
include("${SOURCE_DIR}/installed_checks.cmake")

file(REMOVE_RECURSE "${root}")
if(failures)
  message(FATAL_ERROR "Debian package ${deb}:\n${failures}")
endif()
