# Writes the site's service worker (SITE/sw.js) from TEMPLATE: the files it keeps for offline use, and
# a version made of their hashes.
#   cmake -DSITE=build/web -DTEMPLATE=web/sw.js.in -P ServiceWorker.cmake
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files sw.js settings.json)
list(FILTER files EXCLUDE REGEX "\\.gz$")
list(SORT files)
set(hashes "")
set(quoted "'./'")
foreach(file IN LISTS files)
    file(SHA256 "${SITE}/${file}" hash)
    string(APPEND hashes "${file} ${hash}\n")
    string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 SITE_VERSION)
set(SITE_FILES "[${quoted}]")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
