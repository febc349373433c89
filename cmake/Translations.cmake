# The window's translations: the Qt Linguist sources translations/rq9_<language>.ts, kept in step
# with the window's sources by lupdate and built into .qm by lrelease at build time, embedded in
# the program under ":/i18n" together with Qt's own translations of its dialogs
# (qtbase_<language>.qm, Debian's qt6-translations-l10n).
#
#   cmake --build build --target update_translations    # lupdate: the .ts files take the new texts
#
# A language is one more entry of RQ9_LANGUAGES (docs/translating.md). In a cross build the
# host's Linguist tools (Debian's qt6-l10n-tools) build the .qm, as its moc and rcc build the rest.
include_guard(GLOBAL)

set(RQ9_LANGUAGES de ru)

find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(NOT Qt6LinguistTools_FOUND AND QT_HOST_PATH_CMAKE_DIR)
  find_package(Qt6LinguistTools CONFIG QUIET PATHS ${QT_HOST_PATH_CMAKE_DIR} NO_DEFAULT_PATH)
endif()
if(NOT Qt6LinguistTools_FOUND)
  message(FATAL_ERROR "No Qt Linguist tools: install qt6-tools-dev, qt6-l10n-tools and qt6-tools-dev-tools "
                      "(scripts/setup)")
endif()

# Where Qt's own translations are: the host Qt's translations folder, or RQ9_QT_TRANSLATIONS.
set(RQ9_QT_TRANSLATIONS "" CACHE PATH "The folder of Qt's own translations (qtbase_de.qm ...)")

function(rq9_add_translations target)
  set(_ts_files)
  foreach(_language ${RQ9_LANGUAGES})
    list(APPEND _ts_files ${PROJECT_SOURCE_DIR}/translations/rq9_${_language}.ts)
  endforeach()
  # Every text of the window: the window, its dialogs and the pages it prints.
  file(GLOB _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
       ${PROJECT_SOURCE_DIR}/dialogs/*.cpp ${PROJECT_SOURCE_DIR}/dialogs/*.h ${PROJECT_SOURCE_DIR}/render/*.cpp
       ${PROJECT_SOURCE_DIR}/render/*.h)
  # The same sources for the test that the .ts files are in step with them (translations_in_step).
  string(REPLACE ";" "\n" _source_lines "${_sources}")
  file(WRITE ${PROJECT_BINARY_DIR}/translation-sources.txt "${_source_lines}\n")
  # -no-obsolete: a text the code no longer shows leaves the .ts files.
  qt_add_translations(${target}
    TS_FILES ${_ts_files}
    SOURCES ${_sources}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
    LUPDATE_OPTIONS -no-obsolete -locations none
    RESOURCE_PREFIX /i18n)

  # Qt's own texts, copied into the build folder and embedded beside the program's.
  set(_qt_folder "${RQ9_QT_TRANSLATIONS}")
  if(NOT _qt_folder)
    foreach(_candidate /usr/share/qt6/translations ${QT_HOST_PATH}/share/qt6/translations)
      if(EXISTS ${_candidate}/qtbase_de.qm)
        set(_qt_folder ${_candidate})
        break()
      endif()
    endforeach()
  endif()
  set(_qt_files)
  foreach(_language ${RQ9_LANGUAGES})
    set(_qm ${_qt_folder}/qtbase_${_language}.qm)
    if(_qt_folder AND EXISTS ${_qm})
      configure_file(${_qm} ${CMAKE_CURRENT_BINARY_DIR}/qt-translations/qtbase_${_language}.qm COPYONLY)
      list(APPEND _qt_files ${CMAKE_CURRENT_BINARY_DIR}/qt-translations/qtbase_${_language}.qm)
    else()
      message(STATUS "Qt's own translation qtbase_${_language}.qm not found (Debian: qt6-translations-l10n): "
                     "file dialogs and message box buttons stay English in that language")
    endif()
  endforeach()
  if(_qt_files)
    qt_add_resources(${target} "${target}_qt_translations" PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/qt-translations
                     FILES ${_qt_files})
  endif()
endfunction()
