# Finds a JDK: the game needs its jni.h, and the tests of jni/ its compiler and its JVM. CMake knows
# only the places of older JDKs, so it is pointed at the one that `javac` belongs to.
find_program(JAVAC javac HINTS ENV JAVA_HOME PATH_SUFFIXES bin REQUIRED)
file(REAL_PATH ${JAVAC} javac_file)
cmake_path(GET javac_file PARENT_PATH jdk_programs)
cmake_path(GET jdk_programs PARENT_PATH JAVA_HOME)
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)
