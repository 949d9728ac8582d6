#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/fields.h"
#include "platform/sdk/remote_config.h"

/// How one stand-in behaves.
struct Behaviour {
  enum class Mode {
    works,
    empty,   ///< it has nothing to offer
    fails,   ///< it reports failures as the real service would
    throws,  ///< whatever it is asked to do throws
  };
  friend constexpr auto EnumNames(Mode) { return Names("works", "empty", "fails", "throws"); }

  void Describe(Fields& fields) { fields("mode", mode)("delay", delay); }

  float delay = 0.1f;  ///< real seconds before each answer
  Mode mode = Mode::works;
};

struct MediationBehaviour : Behaviour {
  void Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("bannerRefresh", bannerRefresh);
  }

  float bannerRefresh = 0;  ///< real seconds; 0 for never
};

struct AttributionBehaviour : Behaviour {
  void Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("network", network)("campaign", campaign);
  }

  std::string network = "Organic";
  std::string campaign;
};

struct ConsentBehaviour : Behaviour {
  enum class Region { other, eea };
  friend constexpr auto EnumNames(Region) { return Names("other", "eea"); }

  void Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("region", region);
  }

  Region region = Region::other;
};

struct StoreBehaviour : Behaviour {
  enum class Currency { USD, EUR, RUB, JPY, THB };
  friend constexpr auto EnumNames(Currency) { return Names("USD", "EUR", "RUB", "JPY", "THB"); }

  void Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("currency", currency)("declinesPayments", declinesPayments);
  }

  Currency currency = Currency::USD;
  bool declinesPayments = false;
};

/// What services.json holds.
struct LocalSettings {
  /// The defaults when there is no such file, and, after an error in the log, when it is malformed.
  static LocalSettings Read(const std::filesystem::path& file);
  void Describe(Fields& fields);

  MediationBehaviour mediation{{0.3f}};
  Behaviour adNetwork{0.5f};
  Behaviour analytics;
  Behaviour crashReports;
  AttributionBehaviour attribution;
  Behaviour social;
  Behaviour remoteFetch;
  RemoteValues remoteConfig;
  Behaviour notifications;
  Behaviour messaging;
  ConsentBehaviour consent;
  StoreBehaviour store;
};
