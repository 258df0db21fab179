#pragma once
// The localization service: the ordered locales, the selected one, string tables by table
// name and locale, text references with named integer arguments, a binding that keeps a
// label in the selected locale, and locale-bound fonts and pictures that tell their handlers
// when the locale changes.
//
// Tables are JSON files under the assets folder, "Localization/<Table>.json", one object
// member per entry holding its text per locale code:
//   { "Score": { "en": "Score: {0}", "ar": "النقاط: {0}" } }
// "{name}" in a text is replaced by the argument of that name. Font and picture tables use
// the same form, with a font family or a picture path as the value.
//
// A missing table, entry or locale text logs one warning per key and shows the key itself,
// so a gap is visible on screen but never empty and never a crash.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace engine {

struct Locale {
  std::string code;  // "ar", "en"
  std::string name;  // "Arabic", "English"
  bool rightToLeft = false;
  // Locales compare by name, as the service finds the selected one among the available ones.
  bool operator==(const Locale& o) const { return name == o.name; }
};

class Localization {
 public:
  // The available locales in their configured order: index 0 Arabic, index 1 English.
  static const std::vector<Locale>& AvailableLocales();
  // The position of a locale among the available ones, by name; -1 when it is not there.
  static int IndexOf(const Locale& locale);
  static const Locale& SelectedLocale();
  static int SelectedLocaleIndex();
  // Selecting another locale re-renders every bound label and hands every registered font
  // and picture handler its asset. An index out of range is logged and changes nothing.
  static void SelectLocale(int index);
  static void SelectLocale(const Locale& locale);
  // Called after every change of the selected locale.
  static Event<const Locale&>& SelectedLocaleChanged();

  // The raw text of an entry in a locale, or none when the table, entry or text is missing
  // (without a warning: callers that show text use Render).
  static std::optional<std::string> Find(const std::string& table, const std::string& entry,
                                         const std::string& localeCode);
  // The entry's text in the selected locale with its arguments filled in; the entry key (with
  // one warning per key) when the text is missing.
  static std::string Render(const std::string& table, const std::string& entry,
                            const std::map<std::string, int>& arguments = {});
  // The same in a given locale, for content chosen by another language setting.
  static std::string RenderIn(const Locale& locale, const std::string& table, const std::string& entry,
                              const std::map<std::string, int>& arguments = {});

  // Back to English with no cached tables, warnings or handlers (tests).
  static void Reset();
};

// A reference to a table entry with named integer arguments.
class LocalizedString {
 public:
  LocalizedString() = default;
  LocalizedString(std::string table, std::string entry) : table_(std::move(table)), entry_(std::move(entry)) {}

  const std::string& table() const { return table_; }
  const std::string& entry() const { return entry_; }
  bool IsEmpty() const { return entry_.empty(); }

  // Adds the argument or sets its value: Arg("0", 250) shows 250 in place of "{0}".
  LocalizedString& Arg(const std::string& name, int value) {
    arguments_[name] = value;
    return *this;
  }
  std::optional<int> GetArg(const std::string& name) const;
  const std::map<std::string, int>& arguments() const { return arguments_; }

  // The text in the selected locale.
  std::string GetLocalizedString() const { return Localization::Render(table_, entry_, arguments_); }

 private:
  std::string table_;
  std::string entry_;
  std::map<std::string, int> arguments_;
};

// Binds a Text label to a table entry: the label shows the entry in the selected locale,
// with its arguments, at once and again after every change of locale, and reads right to
// left in a right-to-left locale. Put it on the label's object.
class LocalizedText : public Component {
 public:
  Ref<Text> target;  // none: the Text on this object

  void SetString(LocalizedString string);
  // Changes one argument and renders again.
  void SetArg(const std::string& name, int value);
  const LocalizedString& string() const { return string_; }
  void RefreshString();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLocaleChanged(const Locale&) { RefreshString(); }
  LocalizedString string_;
};

// Shows an entry on any label, binding it on first use (components that switch a label
// between entries call this instead of writing its text).
LocalizedText& BindText(Text& label, LocalizedString string);

// A reference to an asset chosen per locale in an asset table (same file form as the string
// tables; the value is what the loader takes). Handlers registered with an owner get the
// asset of the selected locale when they register and after every change, until they are
// unregistered or the owner is destroyed.
template <class T>
class LocalizedAsset {
 public:
  using Asset = std::shared_ptr<T>;
  using Handler = std::function<void(const Asset&)>;

  LocalizedAsset() = default;
  LocalizedAsset(std::string table, std::string entry) : table_(std::move(table)), entry_(std::move(entry)) {}

  const std::string& table() const { return table_; }
  const std::string& entry() const { return entry_; }
  bool IsEmpty() const { return entry_.empty(); }

  // The asset of the selected locale; none when the reference is empty or the asset missing.
  Asset LoadAsset() const { return Load(table_, entry_); }

  // Returns the token to unregister with.
  EventToken RegisterChangeHandler(const Lifetime& owner, Handler handler) const {
    Handler call = handler;
    const EventToken token = Localization::SelectedLocaleChanged().Subscribe(
        owner, [table = table_, entry = entry_, handler = std::move(handler)](const Locale&) {
          handler(Load(table, entry));
        });
    call(LoadAsset());
    return token;
  }
  static void UnregisterChangeHandler(EventToken token) { Localization::SelectedLocaleChanged().Unsubscribe(token); }

 private:
  static Asset Load(const std::string& table, const std::string& entry);
  std::string table_;
  std::string entry_;
};

using LocalizedFont = LocalizedAsset<Font>;      // value: a font family ("Sans", "Arabic")
using LocalizedTexture = LocalizedAsset<Sprite>; // value: a picture path ("Results/trophy")

template <> FontRef LocalizedAsset<Font>::Load(const std::string& table, const std::string& entry);
template <> SpriteRef LocalizedAsset<Sprite>::Load(const std::string& table, const std::string& entry);

}  // namespace engine
