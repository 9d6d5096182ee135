# The game's translations. tools/update-translations.sh gathers the texts
# from the window layers into translations/*.ts with lupdate (also as the
# build target update_translations); here lrelease compiles them and the
# program carries them as resources under :/i18n.
set(OSTREL_TRANSLATION_LANGUAGES de fr es ru)
set(OSTREL_TRANSLATIONS_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(ostrel_add_translations target)
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  # English carries its plural forms only ("1 piece"); the others carry every text.
  set(ts_files "${OSTREL_TRANSLATIONS_DIR}/ostrel_en.ts")
  foreach(language IN LISTS OSTREL_TRANSLATION_LANGUAGES)
    list(APPEND ts_files "${OSTREL_TRANSLATIONS_DIR}/ostrel_${language}.ts")
  endforeach()
  qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files OPTIONS -silent)
  qt_add_resources(${target} ostrel_translations PREFIX /i18n BASE "${CMAKE_CURRENT_BINARY_DIR}" FILES ${qm_files})

  # Refreshes the .ts files from the sources and lists what is left to translate.
  add_custom_target(update_translations
    COMMAND "${PROJECT_SOURCE_DIR}/tools/update-translations.sh" "$<TARGET_FILE:Qt6::lupdate>"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    USES_TERMINAL
    VERBATIM)
endfunction()
