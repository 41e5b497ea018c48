# Reads packaging/releases.txt, the one place of the releases' versions,
# dates and notes. Sets, before project():
#   VELMORA_RELEASE_VERSION      the newest release's version
#   VELMORA_RELEASE_DATUM        its date, YYYY-MM-DD
#   VELMORA_RELEASE_MONAT        its month for the manual page ("Dezember 2026")
#   VELMORA_CHANGELOG            the Debian changelog, every release
#   VELMORA_APPSTREAM_RELEASES   the AppStream <release> elements, every release
# The changelog's maintainer line uses @CPACK_PACKAGE_CONTACT@, filled in
# when packaging/CMakeLists.txt configures the file.

set(_datei ${CMAKE_CURRENT_LIST_DIR}/releases.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_datei})
file(STRINGS ${_datei} _zeilen ENCODING UTF-8)

# The weekday of a date (Zeller's congruence), for the changelog's
# RFC 2822 date.
function(_velmora_wochentag jahr monat tag ergebnis)
  if(monat LESS 3)
    math(EXPR monat "${monat} + 12")
    math(EXPR jahr "${jahr} - 1")
  endif()
  math(EXPR h "(${tag} + (13 * (${monat} + 1)) / 5 + ${jahr} + ${jahr} / 4 - ${jahr} / 100 + ${jahr} / 400) % 7")
  list(GET _velmora_tage ${h} name)
  set(${ergebnis} ${name} PARENT_SCOPE)
endfunction()
set(_velmora_tage Sat Sun Mon Tue Wed Thu Fri)
set(_monate_en Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(_monate_de Januar Februar März April Mai Juni Juli August September Oktober November Dezember)

set(VELMORA_CHANGELOG "")
set(VELMORA_APPSTREAM_RELEASES "")
set(_version "")
set(_notiz "")
set(_notizen "")

# Closes the release read so far: its changelog entry and <release>.
macro(_velmora_release_abschliessen)
  if(NOT _notiz STREQUAL "")
    list(APPEND _notizen "${_notiz}")
    set(_notiz "")
  endif()
  if(NOT _version STREQUAL "")
    if(_notizen STREQUAL "")
      message(FATAL_ERROR "${_datei}: release ${_version} has no notes")
    endif()
    string(APPEND VELMORA_CHANGELOG "velmora (${_version}) unstable; urgency=medium\n\n")
    string(APPEND VELMORA_APPSTREAM_RELEASES
           "    <release version=\"${_version}\" date=\"${_datum}\">\n"
           "      <description>\n        <ul>\n")
    foreach(_n IN LISTS _notizen)
      # The changelog keeps the notes' line breaks; AppStream joins them.
      string(REPLACE "\n" "\n    " _c "${_n}")
      string(APPEND VELMORA_CHANGELOG "  * ${_c}\n")
      string(REPLACE "\n" " " _a "${_n}")
      string(REPLACE "&" "&amp;" _a "${_a}")
      string(REPLACE "<" "&lt;" _a "${_a}")
      string(REPLACE ">" "&gt;" _a "${_a}")
      string(APPEND VELMORA_APPSTREAM_RELEASES "          <li>${_a}</li>\n")
    endforeach()
    string(APPEND VELMORA_APPSTREAM_RELEASES "        </ul>\n      </description>\n    </release>\n")
    _velmora_wochentag(${_jahr} ${_monat} ${_tag} _wt)
    math(EXPR _mi "${_monat} - 1")
    list(GET _monate_en ${_mi} _mon)
    string(APPEND VELMORA_CHANGELOG
           "\n -- @CPACK_PACKAGE_CONTACT@  ${_wt}, ${_tag} ${_mon} ${_jahr} 00:00:00 +0000\n\n")
    set(_notizen "")
  endif()
endmacro()

foreach(_zeile IN LISTS _zeilen)
  if(_zeile MATCHES "^#" OR _zeile MATCHES "^[ \t]*$")
    continue()
  elseif(_zeile MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    _velmora_release_abschliessen()
    set(_version ${CMAKE_MATCH_1})
    set(_datum "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
    set(_jahr ${CMAKE_MATCH_2})
    # without leading zeros for the arithmetic
    math(EXPR _monat "1${CMAKE_MATCH_3} - 100")
    math(EXPR _tag "1${CMAKE_MATCH_4} - 100")
    if(_monat LESS 1 OR _monat GREATER 12 OR _tag LESS 1 OR _tag GREATER 31)
      message(FATAL_ERROR "${_datei}: no date: ${_zeile}")
    endif()
    if(NOT DEFINED VELMORA_RELEASE_VERSION)
      set(VELMORA_RELEASE_VERSION ${_version})
      set(VELMORA_RELEASE_DATUM ${_datum})
      math(EXPR _mi "${_monat} - 1")
      list(GET _monate_de ${_mi} _m)
      set(VELMORA_RELEASE_MONAT "${_m} ${_jahr}")
    endif()
  elseif(_zeile MATCHES "^\\* (.+)$" AND NOT _version STREQUAL "")
    if(NOT _notiz STREQUAL "")
      list(APPEND _notizen "${_notiz}")
    endif()
    set(_notiz "${CMAKE_MATCH_1}")
  elseif(_zeile MATCHES "^  ([^ ].*)$" AND NOT _notiz STREQUAL "")
    string(APPEND _notiz "\n${CMAKE_MATCH_1}")
  else()
    message(FATAL_ERROR "${_datei}: a line that is no release, note or comment: ${_zeile}")
  endif()
endforeach()
_velmora_release_abschliessen()
if(NOT DEFINED VELMORA_RELEASE_VERSION)
  message(FATAL_ERROR "${_datei}: no release")
endif()
# No blank line after the last entry.
string(REGEX REPLACE "\n+$" "\n" VELMORA_CHANGELOG "${VELMORA_CHANGELOG}")
string(REGEX REPLACE "\n+$" "" VELMORA_APPSTREAM_RELEASES "${VELMORA_APPSTREAM_RELEASES}")
