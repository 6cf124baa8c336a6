# The host library: its ordinal-only import library for the plug-ins, made from the
# host's interface alone, and our stand-in ZOVS2.dll for the tests and the sample host.
set(HOST_DEF ${CMAKE_SOURCE_DIR}/host/zovs2.def)
set(HOST_IMPORTS ${CMAKE_BINARY_DIR}/libzovs2-ordinals.a)
add_custom_command(
  OUTPUT ${HOST_IMPORTS}
  COMMAND ${CMAKE_DLLTOOL} -d ${HOST_DEF} -D ZOVS2.dll -l ${HOST_IMPORTS}
  DEPENDS ${HOST_DEF}
  COMMENT "Host import library (by ordinal)")
add_custom_target(host_imports DEPENDS ${HOST_IMPORTS})
add_library(zovs2_ordinals STATIC IMPORTED GLOBAL)
set_target_properties(zovs2_ordinals PROPERTIES IMPORTED_LOCATION ${HOST_IMPORTS})
add_dependencies(zovs2_ordinals host_imports)

add_library(host_headers INTERFACE)
target_include_directories(host_headers INTERFACE ${CMAKE_SOURCE_DIR})

# The import library names both constructor variants at one ordinal; the DLL exports
# each ordinal once (the variants are the same code).
file(READ ${HOST_DEF} HOST_EXPORTS)
string(REGEX REPLACE "[^\n]*(C1|D1)Ev [^\n]*\n" "" HOST_EXPORTS "${HOST_EXPORTS}")
file(WRITE ${CMAKE_BINARY_DIR}/zovs2-exports.def "${HOST_EXPORTS}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HOST_DEF})

file(GLOB STANDIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/standin/*.cpp)
add_library(zovs2 SHARED ${STANDIN_SOURCES} ${CMAKE_BINARY_DIR}/zovs2-exports.def)
set_target_properties(zovs2 PROPERTIES OUTPUT_NAME ZOVS2 PREFIX "")
target_compile_definitions(zovs2 PRIVATE ZOVS2_BUILD)
target_link_libraries(zovs2 PUBLIC host_headers)
