# Writes the content's fingerprint: the SHA-256 of a list of every content
# file the game plays with (the generator's output and the shader sources),
# one "<SHA-256>  <name>" line each in name order, as 64 hexadecimal digits
# and a line feed. A replay carries it, so one is played only with the
# content it was recorded with.
#   cmake -DGAME_DIR=... -DSHADER_DIR=... -DOUTPUT=... -P hash_content.cmake
file(GLOB_RECURSE content RELATIVE ${GAME_DIR} ${GAME_DIR}/Assets/* ${GAME_DIR}/DrawingStuff/*)
list(APPEND content Credits.txt NewSkyBox.dds)
file(GLOB_RECURSE shaders RELATIVE ${SHADER_DIR} ${SHADER_DIR}/*)
set(listing "")
foreach(name IN LISTS content)
  file(SHA256 ${GAME_DIR}/${name} hash)
  list(APPEND listing "${hash}  ${name}")
endforeach()
foreach(name IN LISTS shaders)
  file(SHA256 ${SHADER_DIR}/${name} hash)
  list(APPEND listing "${hash}  shaders/${name}")
endforeach()
list(SORT listing COMPARE STRING)
list(JOIN listing "\n" text)
string(SHA256 fingerprint "${text}\n")
file(WRITE ${OUTPUT}.tmp "${fingerprint}\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
