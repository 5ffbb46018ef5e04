# Starts the host as a user would, once per case, and checks its exit code and what it printed.
# Given: JAVA, JAR, LIBRARY (a stand-in libcardhall.so) and WORK (a scratch folder).
file(REMOVE_RECURSE ${WORK})
cmake_path(GET LIBRARY PARENT_PATH library_dir)
set(failures 0)

function(check name code pattern)
  execute_process(COMMAND ${JAVA} -Xcheck:jni ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  if(NOT got EQUAL code OR NOT all MATCHES "${pattern}" OR all MATCHES "WARNING")
    message(SEND_ERROR "${name}: exit ${got} (wanted ${code}), output:\n${all}")
  endif()
endfunction()

check("found on java.library.path" 7
  "runApplication --home [^\n]*/home --server 127.0.0.1:9000\nbridge reaches Java 17"
  -Djava.library.path=${library_dir} -jar ${JAR} --home ${WORK}/home --server 127.0.0.1:9000)
if(NOT IS_DIRECTORY ${WORK}/home)
  message(SEND_ERROR "the home folder was not made")
endif()

# The device id that the host gives the game is the one it keeps in the home folder, and stays the same.
foreach(run 1 2)
  execute_process(COMMAND ${JAVA} -Xcheck:jni -jar ${JAR} --library ${LIBRARY} --home ${WORK}/home
    OUTPUT_VARIABLE out ERROR_QUIET)
  string(REGEX MATCH "device ([0-9a-f-]+)" found "${out}")
  set(device${run} "${CMAKE_MATCH_1}")
endforeach()
file(READ ${WORK}/home/.device-id stored)
if(device1 STREQUAL "" OR NOT device1 STREQUAL stored OR NOT device2 STREQUAL device1)
  message(SEND_ERROR "device ids ${device1} and ${device2}, stored ${stored}")
endif()
check("library named" 7 "runApplication --home [^\n]*/other\n"
  -jar ${JAR} --library=${LIBRARY} --home=${WORK}/other)
check("bad server" 2 "--server wants HOST:PORT.*usage:" -jar ${JAR} --server nonsense --library ${LIBRARY})
check("bad port" 2 "port from 1 to 65535" -jar ${JAR} --server host:99999 --library ${LIBRARY})
check("unknown option" 2 "unknown option --fast" -jar ${JAR} --fast)
check("no value" 2 "--home needs a value" -jar ${JAR} --home)
check("no library" 1 "cannot load the native library" -jar ${JAR} --home ${WORK}/home --library ${WORK}/none.so)
