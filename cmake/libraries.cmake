# The packages that bring these are listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET box2d bullet freetype2 glesv2 openal sdl2 sqlite3 stb yaml-0.1)

# What the engine wraps. No header of the engine's interface includes any of it.
add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE PkgConfig::Wrapped Recast Detour DetourCrowd mbedcrypto)

# What every file may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_XYZW_ONLY)
