# What the tests of the platform services need beyond the engine: the audio headers to look at the mixer, a real
# JVM with the host's classes and a probe class of the tests' own, and the host started as a user would.
include(${CMAKE_SOURCE_DIR}/cmake/Java.cmake)
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all -Werror)
get_target_property(host_jar cardhall-host JAR_FILE)

if(TARGET engine-tests)
  pkg_check_modules(engine_tests_audio REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
  add_jar(engine-tests-probe SOURCES engine/jni/java/cardhall/check/Probe.java OUTPUT_NAME engine-tests-probe)
  get_target_property(probe_jar engine-tests-probe JAR_FILE)
  add_dependencies(engine-tests cardhall-host engine-tests-probe)
  target_include_directories(engine-tests SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
  target_link_libraries(engine-tests PRIVATE PkgConfig::engine_tests_audio ${CMAKE_DL_LIBS})
  target_compile_definitions(engine-tests PRIVATE
    ENGINE_TESTS_LIBJVM="${JAVA_JVM_LIBRARY}" ENGINE_TESTS_CLASS_PATH="${host_jar}:${probe_jar}")
endif()

include(${CMAKE_CURRENT_SOURCE_DIR}/Classes/core/bridge/bridge.cmake)

# A stand-in libcardhall.so that records what reached the engine. Not with sanitizers: their runtime must be in the
# program, and here the program is java.
if(CARDHALL_SANITIZE)
  return()
endif()
add_library(host-check SHARED host/RecordingRun.cpp)
target_link_libraries(host-check PRIVATE engine_host_entry engine)
target_link_options(host-check PRIVATE -Wl,--no-undefined)
set_target_properties(host-check PROPERTIES OUTPUT_NAME cardhall LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/host)
add_dependencies(host-check cardhall-host)
add_test(NAME host.Launch COMMAND ${CMAKE_COMMAND} -DJAVA=${Java_JAVA_EXECUTABLE} -DJAR=${host_jar}
  -DLIBRARY=$<TARGET_FILE:host-check> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/host/work
  -P ${CMAKE_CURRENT_SOURCE_DIR}/host/run-host.cmake)

# The real library in a real JVM: loaded as the host loads it, drawing one frame offscreen under -Xcheck:jni.
# The program puts itself between the library and SDL's buffer swap, so it exports its symbols and links SDL and
# GL itself.
find_package(Threads REQUIRED)
pkg_check_modules(real_library_gl REQUIRED IMPORTED_TARGET sdl2 glesv2)
add_executable(real-library-tests host/RealLibraryTest.cpp engine/jni/Jvm.cpp)
set_target_properties(real-library-tests PROPERTIES ENABLE_EXPORTS ON)
target_link_libraries(real-library-tests PRIVATE engine PkgConfig::real_library_gl GTest::gtest_main ${CMAKE_DL_LIBS})
target_include_directories(real-library-tests SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
target_compile_definitions(real-library-tests PRIVATE
  ENGINE_TESTS_LIBJVM="${JAVA_JVM_LIBRARY}" ENGINE_TESTS_CLASS_PATH="${host_jar}"
  CARDHALL_LIBRARY="$<TARGET_FILE:cardhall>")
add_dependencies(real-library-tests cardhall cardhall-host resources)
gtest_discover_tests(real-library-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
