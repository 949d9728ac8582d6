#pragma once

#include <curl/curl.h>

/// libcurl, loaded at first use: linking it and the thirty libraries that it needs would add some
/// 10 ms and 6 MiB to every start, and most runs make no request.
class CurlLibrary {
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(FindSymbol(name));
  }
  void* FindSymbol(const char* name) const;
  static void* Load();

  void* library = Load();

 public:
#define CURL_FUNCTION(name) decltype(curl_##name)* name = Find<decltype(curl_##name)>("curl_" #name)
  CURL_FUNCTION(easy_init);
  CURL_FUNCTION(easy_setopt);
  CURL_FUNCTION(easy_getinfo);
  CURL_FUNCTION(easy_strerror);
  CURL_FUNCTION(easy_cleanup);
  CURL_FUNCTION(multi_init);
  CURL_FUNCTION(multi_add_handle);
  CURL_FUNCTION(multi_perform);
  CURL_FUNCTION(multi_info_read);
  CURL_FUNCTION(multi_remove_handle);
  CURL_FUNCTION(slist_append);
  CURL_FUNCTION(slist_free_all);
#undef CURL_FUNCTION
};

/// Throws `std::runtime_error` when the library is not installed.
const CurlLibrary& Curl();
