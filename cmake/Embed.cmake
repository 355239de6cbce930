# valedix_embed_files(<out-var> <namespace> <function> <files...>)
# Generates a .cpp holding the files as byte arrays and puts its path in <out-var>.
function(valedix_embed_files outVar namespace function)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
  # A ;-list would be split into separate command arguments; pass it joined with | instead.
  string(REPLACE ";" "|" inputs "${ARGN}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DNAMESPACE=${namespace}"
            "-DFUNCTION=${function}" "-DINPUTS=${inputs}"
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake"
    DEPENDS ${ARGN} "${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake"
    COMMENT "Embedding ${function}"
    VERBATIM)
  set(${outVar} "${output}" PARENT_SCOPE)
endfunction()
