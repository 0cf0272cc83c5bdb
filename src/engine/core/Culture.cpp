#include "engine/core/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>

#include "engine/core/IcuText.h"
#include "engine/core/Pattern.h"
#include "engine/core/Strings.h"

namespace Velquor {
namespace {

std::atomic<const Culture*> currentCulture;

template <size_t COUNT>
void CopyNames(const icu::UnicodeString* names, std::array<std::string, COUNT>& target) {
    std::transform(names, names + COUNT, target.begin(), FromIcu);
}

void ReadNames(const icu::DateFormatSymbols& symbols, Culture& culture) {
    using Symbols = icu::DateFormatSymbols;
    int32_t count = 0;
    CopyNames(symbols.getMonths(count, Symbols::STANDALONE, Symbols::ABBREVIATED), culture.ShortMonthNames);
    CopyNames(symbols.getMonths(count, Symbols::STANDALONE, Symbols::WIDE), culture.MonthNames);
    CopyNames(symbols.getWeekdays(count, Symbols::FORMAT, Symbols::ABBREVIATED) + UCAL_SUNDAY,
              culture.ShortWeekdayNames);
    CopyNames(symbols.getWeekdays(count, Symbols::FORMAT, Symbols::WIDE) + UCAL_SUNDAY, culture.WeekdayNames);
}

void ReadShortDate(const std::string& pattern, Culture& culture) {
    static const Pattern DIRECTION_MARKS(R"(\p{Cf})");
    static const Pattern YEAR("y+");
    static const Pattern SEPARATOR("[dMy]([^dMy]+)[dMy]");
    culture.ShortDatePattern = YEAR.Replace(DIRECTION_MARKS.Replace(pattern, ""), "yyyy");
    const auto separator = SEPARATOR.Find(culture.ShortDatePattern);
    culture.DateSeparator = separator ? separator->Groups[1] : "/";
}

std::optional<Culture> Load(std::string_view languageCode) {
    icu::Locale locale = IcuLocale(languageCode);
    if (locale.isBogus() || std::string_view(locale.getISO3Language()).empty()) return std::nullopt;

    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", "gregorian", status);
    locale.setKeywordValue("numbers", "latn", status);
    const icu::DecimalFormatSymbols numbers(locale, status);
    const icu::DateFormatSymbols dates(locale, status);
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return std::nullopt;

    Culture culture{
        .Name = std::string(languageCode),
        .DecimalSeparator = FromIcu(numbers.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
        .GroupSeparator = FromIcu(numbers.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)),
    };
    ReadNames(dates, culture);
    ReadShortDate(FromIcu(patterns->getBestPattern(u"yMd", status)), culture);
    return culture;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant = [] {
        Culture culture = Load("en").value();
        culture.Name.clear();
        culture.ShortDatePattern = "MM/dd/yyyy";
        return culture;
    }();
    return invariant;
}

const Culture& Culture::Of(std::string_view languageCode) {
    static std::mutex mutex;
    static std::map<std::string, Culture, std::less<>> loaded;
    const std::scoped_lock lock(mutex);
    if (const auto known = loaded.find(languageCode); known != loaded.end()) return known->second;

    auto culture = Load(languageCode);
    return culture ? loaded.emplace(languageCode, std::move(*culture)).first->second : Invariant();
}

const Culture& Culture::Current() {
    if (const Culture* chosen = currentCulture) return *chosen;
    static const Culture& environment = Of(Strings::Replace(icu::Locale::getDefault().getBaseName(), "_", "-"));
    return environment;
}

void Culture::SetCurrent(std::string_view languageCode) {
    currentCulture = &Of(languageCode);
}

}  // namespace Velquor
