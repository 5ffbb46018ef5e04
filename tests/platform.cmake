# What the tests of the platform services need beyond the engine: the audio headers to look at the mixer, and for
# the Java bridge a real JVM with the host's classes and a probe class of the tests' own.
if(TARGET engine-tests)
  pkg_check_modules(engine_tests_audio REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
  include(${CMAKE_SOURCE_DIR}/cmake/Java.cmake)
  set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all -Werror)
  add_jar(engine-tests-probe SOURCES engine/jni/java/cardhall/check/Probe.java OUTPUT_NAME engine-tests-probe)
  get_target_property(host_jar cardhall-host JAR_FILE)
  get_target_property(probe_jar engine-tests-probe JAR_FILE)
  add_dependencies(engine-tests cardhall-host engine-tests-probe)
  target_include_directories(engine-tests SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
  target_link_libraries(engine-tests PRIVATE PkgConfig::engine_tests_audio ${CMAKE_DL_LIBS})
  target_compile_definitions(engine-tests PRIVATE
    ENGINE_TESTS_LIBJVM="${JAVA_JVM_LIBRARY}" ENGINE_TESTS_CLASS_PATH="${host_jar}:${probe_jar}")
endif()
