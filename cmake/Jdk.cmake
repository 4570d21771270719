# Finds the JNI headers of the JDK whose compiler is on the path. Neither library links to a Java
# virtual machine.
find_package(Java 11 REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
cmake_path(GET jdk_bin PARENT_PATH JAVA_HOME)
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)
