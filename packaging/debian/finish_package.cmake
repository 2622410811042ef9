# Run by cpack between the install into the staging tree and writing the .deb: strips the programs
# and compresses the manual pages, and adds what Debian asks of every package, the way dh_strip,
# dh_compress, dh_installdocs and dh_installchangelogs would.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(src "${CPACK_LUMARO_DEBIAN_DIR}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
set(overrides "${root}/share/lintian/overrides")

# A changelog that names another version would describe some other package.
file(STRINGS "${src}/changelog" head LIMIT_COUNT 1)
if(NOT head MATCHES "^${CPACK_PACKAGE_NAME} \\(${CPACK_PACKAGE_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with '${head}': add an entry for ${CPACK_PACKAGE_VERSION}")
endif()

set(dir_perms OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(file_perms OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(MAKE_DIRECTORY "${doc}" "${overrides}")
file(CHMOD "${root}/share/doc" "${doc}" "${root}/share/lintian" "${overrides}" PERMISSIONS ${dir_perms})
configure_file("${src}/copyright" "${doc}/copyright" COPYONLY)
configure_file("${src}/lintian-overrides" "${overrides}/${CPACK_PACKAGE_NAME}" COPYONLY)
configure_file("${src}/changelog" "${doc}/changelog" COPYONLY)

# The build keeps debug information; the package ships none, nor the compiler's notes. Each
# program's debug information goes to a -dbgsym package under /usr/lib/debug/.build-id, where
# debuggers look it up by the program's build id, as dh_strip does for Debian's own packages.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(dbg_name "${CPACK_PACKAGE_NAME}-dbgsym")
set(dbg_stage "${CPACK_TOPLEVEL_DIRECTORY}/${dbg_name}")
file(REMOVE_RECURSE "${dbg_stage}")
set(build_ids)
file(GLOB programs "${root}/bin/*")
foreach(f ${programs})
  execute_process(COMMAND "${CPACK_LUMARO_READELF}" -n "${f}" OUTPUT_VARIABLE notes RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${f} has no build id")
  endif()
  set(debug_file "${dbg_stage}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  list(APPEND build_ids "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  get_filename_component(debug_dir "${debug_file}" DIRECTORY)
  file(MAKE_DIRECTORY "${debug_dir}")
  execute_process(COMMAND "${CPACK_LUMARO_OBJCOPY}" --only-keep-debug --compress-debug-sections "${f}" "${debug_file}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objcopy --only-keep-debug ${f} failed")
  endif()
  execute_process(COMMAND "${CPACK_LUMARO_STRIP}" --strip-all --remove-section=.comment --remove-section=.note "${f}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip ${f} failed")
  endif()
  execute_process(COMMAND "${CPACK_LUMARO_OBJCOPY}" --add-gnu-debuglink=${debug_file} "${f}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objcopy --add-gnu-debuglink ${f} failed")
  endif()
  file(CHMOD "${debug_file}" PERMISSIONS ${file_perms})
endforeach()
string(REPLACE ";" " " build_ids "${build_ids}")
file(MAKE_DIRECTORY "${dbg_stage}/DEBIAN" "${dbg_stage}/usr/share/doc")
file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${dbg_stage}/usr/share/doc/${dbg_name}" SYMBOLIC)
file(WRITE "${dbg_stage}/DEBIAN/control" "Package: ${dbg_name}
Source: ${CPACK_PACKAGE_NAME}
Version: ${CPACK_PACKAGE_VERSION}
Auto-Built-Package: debug-symbols
Architecture: ${arch}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Priority: optional
Section: debug
Depends: ${CPACK_PACKAGE_NAME} (= ${CPACK_PACKAGE_VERSION})
Build-Ids: ${build_ids}
Description: debug symbols for ${CPACK_PACKAGE_NAME}
")
file(GLOB_RECURSE dbg_dirs LIST_DIRECTORIES true "${dbg_stage}/*")
foreach(d ${dbg_stage} ${dbg_dirs})
  if(IS_DIRECTORY "${d}" AND NOT IS_SYMLINK "${d}")
    file(CHMOD "${d}" PERMISSIONS ${dir_perms})
  endif()
endforeach()
file(CHMOD "${dbg_stage}/DEBIAN/control" PERMISSIONS ${file_perms})
# The debug sections are compressed already: packing them again would take long for little.
set(ddeb "${CPACK_PACKAGE_DIRECTORY}/${dbg_name}_${CPACK_PACKAGE_VERSION}_${arch}.ddeb")
execute_process(COMMAND dpkg-deb --root-owner-group -Znone --build "${dbg_stage}" "${ddeb}"
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --build ${ddeb} failed")
endif()
file(REMOVE_RECURSE "${dbg_stage}")

# gzip -n: no name or time stamp, so the same input gives the same package.
file(GLOB manpages "${root}/share/man/man*/*")
foreach(f "${doc}/changelog" ${manpages})
  execute_process(COMMAND gzip -9nf "${f}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${f} failed")
  endif()
endforeach()
file(GLOB_RECURSE added "${doc}/*" "${overrides}/*" "${root}/share/man/*")
file(CHMOD ${added} PERMISSIONS ${file_perms})
