# The bridge's tests in a real JVM: cardhall-tests takes the shared JVM fixture, the host's classes and a probe of
# its own. The JVM finds the native methods in the test program itself, so the program exports them as the library
# does. And a check that libcardhall.so really exports every native method that the host declares.
if(TARGET cardhall-tests)
  file(GLOB_RECURSE bridge_probe_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/java/*.java)
  add_jar(bridge-tests-probe SOURCES ${bridge_probe_sources} INCLUDE_JARS cardhall-host OUTPUT_NAME bridge-tests-probe)
  get_target_property(bridge_probe_jar bridge-tests-probe JAR_FILE)
  add_dependencies(cardhall-tests cardhall-host bridge-tests-probe)
  target_sources(cardhall-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/engine/jni/Jvm.cpp)
  target_include_directories(cardhall-tests SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
  target_link_libraries(cardhall-tests PRIVATE ${CMAKE_DL_LIBS})
  target_compile_definitions(cardhall-tests PRIVATE
    ENGINE_TESTS_LIBJVM="${JAVA_JVM_LIBRARY}" ENGINE_TESTS_CLASS_PATH="${host_jar}:${bridge_probe_jar}")
  set_target_properties(cardhall-tests PROPERTIES ENABLE_EXPORTS ON)
  # Nothing in the program calls the native methods, so the linker would leave their objects in the archive.
  target_link_options(cardhall-tests PRIVATE
    -Wl,--undefined=Java_cn_pelunar_jni_MiscHelper_nativeSetWifi -Wl,--undefined=Java_cardhall_host_GameWindow_close)
endif()

if(TARGET cardhall)
  add_test(NAME bridge.LibraryExportsTheNativeMethods
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:cardhall>
      -DSOURCES=${CMAKE_SOURCE_DIR}/host/src -P ${CMAKE_CURRENT_LIST_DIR}/exports.cmake)
endif()
