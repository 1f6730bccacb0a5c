# Makes every sound from its recipe; README.md in this folder describes them.

set(recipes ${CMAKE_CURRENT_LIST_DIR})
set(clips ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/sounds)

# Each "clip NAME" of GROUP.score becomes GROUP/NAME.
file(GLOB scores CONFIGURE_DEPENDS ${recipes}/*.score)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM group)
    file(STRINGS ${score} names REGEX "^clip ")
    list(TRANSFORM names REPLACE "^clip +([^ ]+).*" "\\1")
    foreach(name IN LISTS names)
        set(clip ${clips}/${group}/${name}.wav)
        add_custom_command(OUTPUT ${clip}
            COMMAND ${recipes}/play-score ${score} ${name} ${clip}
            DEPENDS ${score} ${recipes}/play-score ${recipes}/synth.awk ${recipes}/instruments.txt
            COMMENT "Playing ${group}/${name}")
        list(APPEND sound_files ${clip})
    endforeach()
endforeach()

# Each ball, and each line of voice.tsv, becomes voice/LANGUAGE/NAME.
file(STRINGS ${recipes}/voice.tsv names REGEX "^[a-z]" ENCODING UTF-8)
list(TRANSFORM names REPLACE "\t.*" "")
foreach(ball RANGE 1 75)
    list(APPEND names ${ball})
endforeach()
foreach(language en pt es)
    set(spoken "")
    foreach(name IN LISTS names)
        list(APPEND spoken ${clips}/voice/${language}/${name}.wav)
    endforeach()
    add_custom_command(OUTPUT ${spoken}
        COMMAND ${recipes}/speak-lines ${recipes}/voice.tsv ${language} ${clips}/voice/${language}
        DEPENDS ${recipes}/voice.tsv ${recipes}/speak-lines
        COMMENT "Recording the caller (${language})")
    list(APPEND sound_files ${spoken})
endforeach()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scores} ${recipes}/voice.tsv)
