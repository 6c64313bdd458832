# Installs the built game to a fresh prefix, hides the source tree's content
# from it by running it from a copy of the prefix, and plays a short match:
# the installed game must find its own content.
# Arguments: -DBUILD_DIR=... -DWORK_DIR=...
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(file bin/zindar share/zindar/content/tuning/game_mode.json share/zindar/content/arenas/arena.json
             share/zindar/content/bot_names.txt share/applications/zindar.desktop)
  if(NOT EXISTS ${WORK_DIR}/prefix/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# the game's cache goes to the work folder, never the user's
set(ENV{XDG_CACHE_HOME} ${WORK_DIR}/cache)

# a prefix moved elsewhere still plays
file(RENAME ${WORK_DIR}/prefix ${WORK_DIR}/moved)
execute_process(COMMAND ${WORK_DIR}/moved/bin/zindar --headless --players 3 --duration 3 --json
                RESULT_VARIABLE played OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${played}: ${err}")
endif()
string(JSON rows LENGTH "${out}" matches 0 standings)
if(NOT rows EQUAL 3)
  message(FATAL_ERROR "expected three standings rows, got ${rows}: ${out}")
endif()

# with its content gone it says so and exits 1, no crash
file(REMOVE_RECURSE ${WORK_DIR}/moved/share/zindar/content)
execute_process(COMMAND ${WORK_DIR}/moved/bin/zindar --headless --players 3 --duration 3
                RESULT_VARIABLE missing OUTPUT_QUIET ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK_DIR})
if(NOT missing EQUAL 1)
  message(FATAL_ERROR "without content the game exited with ${missing}, not 1: ${err}")
endif()
