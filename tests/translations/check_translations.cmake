# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the program's sources into a copy of each .ts file and
# fails when a text is left unfinished there: a text of the sources without
# its translation, or one whose translation is marked unfinished. The
# committed .ts files are left as they are.
#   cmake -DLUPDATE=... -DSOURCES_LIST=... -DTS_FILES=... -DWORK=... -DOPTIONS=... -P
file(MAKE_DIRECTORY ${WORK})
set(failed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} @${SOURCES_LIST} ${OPTIONS} -ts ${copy}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}${err}")
  endif()
  message(STATUS "${name}: ${out}")
  file(STRINGS ${copy} unfinished REGEX "type=\"unfinished\"")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    file(READ ${copy} text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" sources
           "${text}")
    list(APPEND failed "${name}: ${count} unfinished:\n${sources}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}\nRun: cmake --build <build> --target photoeffect_lupdate, "
                      "then translate the new texts.")
endif()
