# Every value that a release supplies for itself: -DQUORVEL_NAME=value. The defaults are for
# development only. src/foundation/build_settings.h is how the code reads them.

# A cache variable QUORVEL_`name`, with a warning when it is not of the expected form.
function(quorvel_setting name default form description)
  set(QUORVEL_${name} "${default}" CACHE STRING "${description}")
  if(NOT QUORVEL_${name} MATCHES "^(${form})$")
    message(WARNING "QUORVEL_${name} is not of the expected form. ${description}")
  endif()
endfunction()

string(REPEAT "[A-Za-z0-9]" 15 save_phrase)
string(REPEAT "[A-Za-z!]" 20 studio_phrase)
string(REPEAT "[a-z0-9]" 6 token)
string(REPEAT "[A-Z]" 8 sample_token)
set(address "https://.+")

quorvel_setting(SAVE_PASSPHRASE "DevelopmentKey1" ${save_phrase}
  "Pass phrase of the saved record, 15 letters and digits. Never change it after a release.")
quorvel_setting(STUDIO_PASSPHRASE "Development!Studio!!" ${studio_phrase}
  "Pass phrase of the studio library's codec, 20 letters and exclamation marks.")
quorvel_setting(MASK_RANGE 1000 "[1-9][0-9]*"
  "How far from zero the masks of tamper-evident values reach.")

quorvel_setting(MEDIATION_BANNER_ID "dev-mediation-banner" ".+" "The mediation's banner unit.")
quorvel_setting(MEDIATION_REWARDED_ID "dev-mediation-rewarded" ".+"
  "The mediation's rewarded unit.")
quorvel_setting(MEDIATION_INTERSTITIAL_ID "dev-mediation-interstitial" ".+"
  "The mediation's interstitial unit.")
quorvel_setting(NETWORK_BANNER_ID "dev-network-banner" ".+" "The second network's banner unit.")
quorvel_setting(NETWORK_REWARDED_IDS
  "dev-network-rewarded-1;dev-network-rewarded-2;dev-network-rewarded-3"
  ".+;.+;.+" "The second network's three rewarded units.")

quorvel_setting(ATTRIBUTION_APP_TOKEN "devapptoken1" ${token}${token}
  "The attribution app token, 12 lower-case letters and digits.")
quorvel_setting(ATTRIBUTION_REVENUE_TOKEN "devrev" ${token}
  "The event token of every purchase's revenue, 6 lower-case letters and digits.")
quorvel_setting(ATTRIBUTION_LEVEL_TOKENS
  "dev020;dev035;dev050;dev075;dev100;dev125;dev150;dev200;dev250;dev300;dev350;dev400;dev500"
  "${token}(;${token})*" "The 13 level-reach event tokens, 6 lower-case letters and digits each.")
quorvel_setting(SAMPLE_EVENT_TOKENS "SAMPLEAA;SAMPLEBB;SAMPLECC"
  "${sample_token}(;${sample_token})*" "The sample component's three tokens, 8 capitals each.")

quorvel_setting(CONSENT_TEST_DEVICE_ID "0123456789ABCDEF0123456789ABCDEF" ".*"
  "The hashed id of the consent test device; empty for none.")
quorvel_setting(GEOLOCATION_URL "" ".*"
  "Base HTTPS address of the geo-location service; empty for no lookup.")
quorvel_setting(SUPPORT_MAIL "support@example.com" ".+@.+" "Where players' feedback goes.")
quorvel_setting(TERMS_URL "https://example.com/quorvel/terms" ${address} "The terms of use.")
quorvel_setting(PRIVACY_URL "https://example.com/quorvel/privacy" ${address} "The privacy policy.")

# Writes the one source file that holds the values, and sets `variable` to its path.
function(quorvel_write_settings variable)
  get_cmake_property(names CACHE_VARIABLES)
  list(FILTER names INCLUDE REGEX "^QUORVEL_")
  foreach(name IN LISTS names)
    string(REGEX REPLACE "([\\\\\"])" "\\\\\\1" ${name} "${${name}}")
  endforeach()
  foreach(name IN ITEMS NETWORK_REWARDED_IDS ATTRIBUTION_LEVEL_TOKENS SAMPLE_EVENT_TOKENS)
    list(JOIN QUORVEL_${name} "\", \"" QUORVEL_${name})
  endforeach()
  set(source ${PROJECT_BINARY_DIR}/generated/build_settings.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/src/foundation/build_settings.cpp.in ${source} @ONLY)
  set(${variable} ${source} PARENT_SCOPE)
endfunction()
