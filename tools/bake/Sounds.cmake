# Bakes the recipes and scores of art/sounds to MP3 files among the resources.

find_file(WARDRUN_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(sound_baker ${CMAKE_CURRENT_LIST_DIR}/bake-sounds.sh)
set(sound_folder ${PROJECT_BINARY_DIR}/resources)
file(GLOB sound_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/art/sounds/*.sfx ${PROJECT_SOURCE_DIR}/art/sounds/*.abc)

set(baked_sounds)
foreach(source IN LISTS sound_sources)
  # Each source names what it makes, so a change to it may change the list of outputs.
  set(heading "^(effect|loop|% music) +[0-9.]+ +(.+)$")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(STRINGS ${source} outputs REGEX ${heading})
  list(TRANSFORM outputs REPLACE ${heading} "${sound_folder}/\\2.mp3")

  cmake_path(GET source FILENAME source_name)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND bash ${sound_baker} ${source} ${WARDRUN_SOUNDFONT} ${sound_folder}
    DEPENDS ${source} ${sound_baker}
    COMMENT "Baking ${source_name}"
    VERBATIM)
  list(APPEND baked_sounds ${outputs})
endforeach()

add_custom_target(sounds DEPENDS ${baked_sounds})
add_dependencies(resources sounds)
