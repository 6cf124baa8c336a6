# The two plug-ins, one source built once per Direct3D version.
file(GLOB_RECURSE DRIVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/driver/*.cpp)
list(FILTER DRIVER_SOURCES EXCLUDE REGEX "/driver/pixels/core/")

# The driver's sources as a static library per version, so white-box tests can link
# them; the plug-in DLL is that library plus its exports.
function(add_plugin name version)
  add_library(${name}_code STATIC ${DRIVER_SOURCES})
  target_compile_definitions(${name}_code PUBLIC ZOV_D3D_VERSION=${version})
  target_link_libraries(${name}_code PUBLIC host_headers pixel_core zovs2_ordinals ${ARGN})
  add_library(${name} SHARED ${CMAKE_SOURCE_DIR}/driver/module/plugin_exports.def)
  set_target_properties(${name} PROPERTIES PREFIX "" LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${name}_code -Wl,--no-whole-archive
                        ${name}_code)
endfunction()

add_plugin(zov2d3d9 9 d3d9 d3dx9)
add_plugin(zov2d3d8 8 d3dx8 d3d8)
