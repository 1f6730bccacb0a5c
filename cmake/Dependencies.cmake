find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml QmlTools Quick Svg Multimedia HttpServer Sql)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(Fontconfig REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(GStreamer REQUIRED IMPORTED_TARGET
    gstreamer-1.0 gstreamer-app-1.0 gstreamer-video-1.0 gstreamer-sdp-1.0 gstreamer-webrtc-1.0)
# Its -pthread adds nothing on this C library, and would keep the precompiled header from being used.
set_target_properties(PkgConfig::GStreamer PROPERTIES INTERFACE_COMPILE_OPTIONS "")
