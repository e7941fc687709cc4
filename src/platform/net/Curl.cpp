/*
 * Looks up libcurl's functions by name at run time and keeps them in one table shared by the whole
 * program.
 */
#include "platform/net/Curl.h"

#include "platform/SharedLibrary.h"
#include "platform/net/Http.h"

namespace Platform {

// Each member is filled from the C function of the same name with "curl_" in front; a new function
// needs a line here as well as its member.
CurlLibrary::CurlLibrary(const std::string& library) {
    const SharedLibrary curl(library);
    curl.Find(global_init, "curl_global_init");
    curl.Find(global_cleanup, "curl_global_cleanup");
    curl.Find(easy_init, "curl_easy_init");
    curl.Find(easy_cleanup, "curl_easy_cleanup");
    curl.Find(easy_setopt, "curl_easy_setopt");
    curl.Find(easy_getinfo, "curl_easy_getinfo");
    curl.Find(easy_strerror, "curl_easy_strerror");
    curl.Find(easy_escape, "curl_easy_escape");
    curl.Find(free, "curl_free");
    curl.Find(slist_append, "curl_slist_append");
    curl.Find(slist_free_all, "curl_slist_free_all");
    curl.Find(multi_init, "curl_multi_init");
    curl.Find(multi_cleanup, "curl_multi_cleanup");
    curl.Find(multi_setopt, "curl_multi_setopt");
    curl.Find(multi_add_handle, "curl_multi_add_handle");
    curl.Find(multi_remove_handle, "curl_multi_remove_handle");
    curl.Find(multi_perform, "curl_multi_perform");
    curl.Find(multi_poll, "curl_multi_poll");
    curl.Find(multi_info_read, "curl_multi_info_read");
}

const CurlLibrary& Curl() {
    // Loaded on the first call, and only once even if several threads call together. Should the
    // constructor throw, the next call tries again.
    static const CurlLibrary curl(Http::Library);
    return curl;
}

}  // namespace Platform
