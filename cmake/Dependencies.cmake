find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MEDIA REQUIRED IMPORTED_TARGET SDL2_image SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SOUND REQUIRED IMPORTED_TARGET openal sndfile alsa)

find_library(BOX2D_LIBRARY box2d REQUIRED)

# Only the JDK's header: the game must start where no JVM can.
find_program(JAVAC javac REQUIRED)
file(REAL_PATH ${JAVAC} javac_path)
cmake_path(GET javac_path PARENT_PATH jdk_bin)
cmake_path(GET jdk_bin PARENT_PATH JDK_HOME)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JDK_HOME}/include ${JDK_HOME}/include/linux)

find_file(SYSTEM_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu dejavu TTF REQUIRED)
