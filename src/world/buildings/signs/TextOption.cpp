/*
 * Draws a given number of texts for a city, from a weighted bag first and then by plain random
 * picks.
 */
#include "world/buildings/signs/TextOption.h"

#include "app/util/PrevalenceWeightedRandomBag.h"

namespace Velquor {

std::vector<std::string> DrawTexts(const std::vector<TextOption>& options, size_t count, const std::string& cityKey) {
    // The bag holds addresses, so `options` must stay unmoved during the draw, and removing one
    // option leaves another with equal content in.
    PrevalenceWeightedRandomBag<const TextOption*> bag(TextOption::BASE_WEIGHT);
    for (const TextOption& option : options) bag.AddItem(&option);

    std::vector<std::string> texts;
    // 4 texts from 3 weighted options take the bag's 3 and then 1 pick that repeats one of them.
    while (texts.size() < count && bag.Count() > 0) {
        const TextOption* option = bag.GetRandom();
        bag.RemoveItem(option);
        texts.push_back(option->text->GetTextForCityKey(cityKey));
    }
    while (texts.size() < count) texts.push_back(Random::Pick(options).text->GetTextForCityKey(cityKey));
    return texts;
}

// To be asked before `DrawTexts`, which does not itself check for an empty list before it picks.
bool CanDrawTexts(const std::vector<TextOption>& options, size_t count) {
    if (!options.empty() && count > 0) return true;
    Log::Error("Missing references: Texts to fill or text options are not set up properly.");
    return false;
}

}  // namespace Velquor
