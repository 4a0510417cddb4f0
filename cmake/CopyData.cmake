# Copies the shipped data files from SRC to DST. BRELOX.INI is copied only when
# DST has none, so settings the program has written there are kept.
file(MAKE_DIRECTORY ${DST})
file(GLOB files LIST_DIRECTORIES false ${SRC}/*)
foreach(f IN LISTS files)
  get_filename_component(name ${f} NAME)
  if(name STREQUAL "BRELOX.INI")
    if(NOT EXISTS ${DST}/${name})
      file(COPY ${f} DESTINATION ${DST})
    endif()
  else()
    file(COPY ${f} DESTINATION ${DST})
  endif()
endforeach()
