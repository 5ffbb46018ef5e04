# The JDK the host is built with and the tests start: the one whose javac is found, unless JAVA_HOME names one.
find_package(Java 17 REQUIRED COMPONENTS Development)
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac_path)
  cmake_path(GET javac_path PARENT_PATH java_bin)
  cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
endif()
find_package(JNI REQUIRED)
include(UseJava)
