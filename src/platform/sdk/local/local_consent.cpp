/*
 * Plays a consent service with test forms and keeps the player's answer in consent.json between
 * runs. Update combines the stored answer with the configured region into a status and a
 * permission for ads, and the form methods go by that state. A choice made in a form is applied,
 * written to the file and only then reported to the caller. The plain queries return the current
 * state at once, without waiting for requests still under way.
 */
#include <atomic>

#include "platform/core/main_thread.h"
#include "platform/device/atomic_file.h"
#include "platform/device/data_folder.h"
#include "platform/sdk/consent.h"
#include "platform/sdk/local/data_file.h"
#include "platform/sdk/local/stand_in.h"
#include "platform/sdk/local/stand_in_screen.h"
#include "platform/sdk/local/stand_ins.h"
#include "platform/sdk/sdk.h"

namespace {

/// What consent.json holds.
struct Choice {
  void Describe(Fields& fields) { fields("accepted", accepted); }

  // No value means that the player has not chosen yet, which is not the same as false, a refusal.
  std::optional<bool> accepted;
};

std::filesystem::path ChoiceFile() { return DataFolder::Path() / "consent.json"; }

/// Whichever thread asks, the work is done on the main one and the answer comes on another.
class LocalConsent final : public ConsentSdk, StandIn {
 public:
  explicit LocalConsent(const ConsentBehaviour& behaviour)
      : StandIn("consent", behaviour),
        regionNeedsConsent(behaviour.region == ConsentBehaviour::Region::eea) {}

  void Update(const ConsentRequest&, Done onUpdated) override {
    Begin("update", [this, onUpdated] {
      Later([this, onUpdated] {
        // A missing or malformed file counts as no choice made. When the update fails, the earlier
        // status stays and the caller gets the failure text.
        if (!Fails()) Apply(ReadDataFile<Choice>(ChoiceFile()).value_or(Choice()));
        Answer(onUpdated, !Fails());
      });
    });
  }

  void LoadAndShowFormIfRequired(Done onDismissed) override {
    Begin("showFormIfRequired", [this, onDismissed] {
      // Any other status is answered as a success without a form, and that includes unknown, so
      // Update has to finish before this call can show one.
      if (status != ConsentStatus::required) return Answer(onDismissed, true);
      ShowForm("TestConsentForm", onDismissed);
    });
  }

  bool CanRequestAds() override { return adsAllowed; }
  ConsentStatus Status() override { return status; }
  bool IsFormAvailable() override { return formLoaded; }

  void LoadForm(Done onLoaded) override {
    Begin("loadForm", [this, onLoaded] {
      Later([this, onLoaded] {
        formLoaded = HasForms();
        Answer(onLoaded, HasForms());
      });
    });
  }

  void ShowPrivacyOptionsForm(Done onDismissed) override {
    Begin("showPrivacyOptions", [this, onDismissed] { ShowForm("TestPrivacyForm", onDismissed); });
  }

  void Reset() override {
    Begin("reset", [this] {
      // Keep also applies the empty choice, which would leave the status at required or
      // notRequired. The two lines after it must follow, to go back to the state before the first
      // Update.
      Keep({});
      status = ConsentStatus::unknown;
      adsAllowed = false;
    });
  }

 private:
  bool HasForms() const { return Works() && regionNeedsConsent; }

  void Begin(std::string_view action, Work work) const {
    // Checked before posting, so that the exception reaches the caller and not the main thread's
    // queue. The action is kept as a view, so it must be text that outlives the post, like the
    // literals passed here.
    ThrowIfBroken();
    MainThread::Post([this, action, work] {
      Record(action);
      work();
    });
  }

  void Answer(const Done& done, bool succeeded) const {
    OnAnotherThread([&] { done(succeeded ? std::nullopt : std::optional(FailureText())); });
  }

  // Where the region needs consent, no choice gives required without ads, a refusal gives obtained
  // without ads, and acceptance gives obtained with ads. Elsewhere the status is notRequired and
  // ads are allowed, whatever was stored.
  void Apply(const Choice& choice) {
    adsAllowed = !regionNeedsConsent || choice.accepted.value_or(false);
    if (!regionNeedsConsent) {
      status = ConsentStatus::notRequired;
    } else {
      status = choice.accepted ? ConsentStatus::obtained : ConsentStatus::required;
    }
  }

  void Keep(const Choice& choice) {
    // Applied before the write, so the choice holds for this run even if the file cannot be
    // written.
    Apply(choice);
    try {
      const Json accepted = choice.accepted ? Json(*choice.accepted) : Json();
      WriteFileAtomically(ChoiceFile(), Json().Set("accepted", accepted).Dump());
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }

  void ShowForm(std::string_view templateName, const Done& onDismissed) {
    if (!HasForms() || form) return Answer(onDismissed, false);
    const auto choose = [this, onDismissed](bool accepted) {
      Record("choice", {{"accepted", accepted}});
      // Kept before the answer, so a callback that asks CanRequestAds sees the new choice.
      Keep({accepted});
      Answer(onDismissed, true);
    };
    form = StandInScreen::Open(templateName);
    form->CloseOn("consentAcceptButton", [choose] { choose(true); });
    form->CloseOn("consentDeclineButton", [choose] { choose(false); });
    form->TakeBackKey();
    // Only a player who has already chosen is told the present state.
    if (status == ConsentStatus::obtained) {
      form->SetText("Status", adsAllowed ? "Test ads are allowed." : "Test ads are switched off.");
    }
  }

  const bool regionNeedsConsent;
  // Atomic because any thread may query these while the main thread changes them.
  std::atomic<ConsentStatus> status = ConsentStatus::unknown;
  std::atomic<bool> adsAllowed = false;
  std::atomic<bool> formLoaded = false;
  Ref<StandInScreen> form;
};

}  // namespace

void InstallLocalConsent(const LocalSettings& settings) {
  InstallSdk<ConsentSdk>(std::make_shared<LocalConsent>(settings.consent));
}
