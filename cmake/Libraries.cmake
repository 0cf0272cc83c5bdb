find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Boost 1.81 REQUIRED)

pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(opus REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(ogg REQUIRED IMPORTED_TARGET ogg)
pkg_check_modules(opusfile REQUIRED IMPORTED_TARGET opusfile)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(tls REQUIRED IMPORTED_TARGET libssl)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(gmime REQUIRED IMPORTED_TARGET gmime-3.0)
pkg_check_modules(jemalloc REQUIRED IMPORTED_TARGET jemalloc)
pkg_check_modules(engine REQUIRED IMPORTED_TARGET sdl2 alsa glesv2 pangocairo libcurl libsecret-1 pugixml stb)
pkg_check_modules(server REQUIRED IMPORTED_TARGET
  sqlite3 espeak-ng pocketsphinx sphinxbase libopusenc libcrypto pugixml stb icu-uc)

add_library(velquor_engine_libraries INTERFACE)
target_link_libraries(velquor_engine_libraries INTERFACE
  PkgConfig::engine PkgConfig::opus PkgConfig::opusfile tinygltf meshoptimizer)

add_library(velquor_server_libraries INTERFACE)
target_link_libraries(velquor_server_libraries INTERFACE
  PkgConfig::server PkgConfig::opus PkgConfig::tls PkgConfig::gmime Boost::headers Threads::Threads)
# Asio's coroutines, and no deprecated names.
target_compile_definitions(velquor_server_libraries INTERFACE BOOST_ASIO_NO_DEPRECATED BOOST_BEAST_USE_STD_STRING_VIEW)
pkg_get_variable(speech_models pocketsphinx modeldir)
target_compile_definitions(velquor_server_libraries INTERFACE VELQUOR_SPEECH_MODELS="${speech_models}")
