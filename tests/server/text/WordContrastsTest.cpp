#include "server/text/WordContrasts.h"

#include <optional>

#include "engine/core/Strings.h"
#include "server/content/Content.h"
#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

/// Every sentence that one edit makes of a line, in words; or those of the edits that put a noun of another field in
/// the place of the line's, or of the others.
std::set<std::string> SaidOtherwise(const WordContrasts& contrasts, const std::string& line,
                                    std::optional<bool> ofAnotherField = std::nullopt) {
    const std::vector<std::string> words = Tokenizer::Words(line);
    std::set<std::string> sentences;
    for (const WordContrasts::Edit& edit : contrasts.EditsOf(words)) {
        if (ofAnotherField && edit.isOfAnotherField != *ofAnotherField) continue;
        for (const auto& way : edit.ways) {
            std::vector<std::string> said(words.begin(), words.begin() + static_cast<ptrdiff_t>(edit.first));
            said.insert(said.end(), way.begin(), way.end());
            said.insert(said.end(), words.begin() + static_cast<ptrdiff_t>(edit.last), words.end());
            sentences.insert(Strings::Join(said, " "));
        }
    }
    return sentences;
}

/// The contrasts of the content's glossary, made once for every test.
class ServerWordContrasts : public testing::Test {
protected:
    static const std::map<std::string, WordContrasts>& Made() {
        static const std::map<std::string, WordContrasts> made = Content::Load().glossary.Contrasts();
        return made;
    }

    const std::map<std::string, WordContrasts>& contrasts = Made();
};

TEST_F(ServerWordContrasts, ALineIsSaidOtherwiseByItsStructure) {
    struct Case {
        std::string language;
        std::string line;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        // Asked, or stated.
        {"en", "I would like the fish.", {"would you like the fish", "would i like the fish"}},
        {"en", "Would you like a tea?", {"you would like a tea", "i would like a tea"}},
        {"en", "It's small but beautiful.", {"is it small but beautiful"}},
        {"en", "Is it far from here?", {"it is far from here", "it's far from here"}},
        {"en", "Where are the oranges?", {"here are the oranges", "there are the oranges"}},
        {"es", "¿Dónde está la cocina?", {"aquí está la cocina"}},
        // A yes before it left out, "do" put in or left out, and a verb moved past a subject that is no pronoun.
        {"en", "Yes, it's delicious!", {"is it delicious"}},
        {"en", "You have apples.", {"do you have apples"}},
        {"en", "He lives here.", {"does he live here"}},
        {"en", "Do you have apples?", {"you have apples", "he has apples"}},
        {"en", "Is the tree on the corner?", {"the tree is on the corner"}},
        {"en", "The tree is on the corner.", {"is the tree on the corner"}},
        {"en", "The tree on the corner?", {"the tree is on the corner", "is the tree on the corner"}},
        // A word that turns the meaning in an adverb's place.
        {"en", "Maybe another day.", {"never another day", "only another day"}},
        // Another number or quantity, of a word or two.
        {"en", "I need five.", {"i need ten", "i need half", "i need a little"}},
        {"es", "Sí, un poco.", {"sí mucho", "sí dos"}},
        {"es", "Tengo mucho trabajo.", {"tengo un poco trabajo", "tengo tres trabajo"}},
        {"en", "I need five.", {"i need fifteen", "i need twenty"}},
        {"es", "Necesito cinco.", {"necesito quince"}},
        {"es", "Desde hace una semana.", {"desde hace dos semana"}},
        // Another person, and the verb that follows in its form.
        {"en", "I have a cough.", {"you have a cough", "he has a cough"}},
        {"es", "Me duele la cabeza.", {"te duele la cabeza", "le duele la cabeza"}},
        {"es", "Mi gato es blanco.", {"tu gato es blanco", "su gato es blanco"}},
        {"es", "Por mi trabajo.", {"por tu trabajo", "por su trabajo"}},
        {"es", "Tengo tos.", {"tienes tos", "tiene tos"}},
        // A verb's forms that the glossary lacks, made as the language makes them.
        {"es", "Prefiero un té, gracias.", {"prefieres un té gracias", "prefiere un té gracias"}},
        {"es", "Veo una película.", {"ve una película"}},
        {"en", "I like it.", {"he likes it", "you like it"}},
        {"en", "I study here.", {"he studies here"}},
        {"es", "Trabajo en una oficina.", {"trabajas en una oficina", "trabaja en una oficina"}},
        {"es", "Bebo agua.", {"bebes agua", "bebe agua"}},
        {"es", "Me duele la cabeza.", {"me duelo la cabeza", "me dueles la cabeza"}},
        // A word of degree before an adjective or adverb.
        {"es", "Sí, pero despacio.", {"sí pero muy despacio"}},
        {"en", "It's small but beautiful.", {"it's very small but beautiful", "it's small but very beautiful"}},
        // "too" at the end of a sentence, before a word that it grades, or before a noun, where it sounds as "two".
        {"en", "I'm here on vacation.", {"i'm here on vacation too", "i'm here on too vacation"}},
        {"en", "Is it far from here?", {"is it too far from here", "is it far from here too"}},
        // A possessive or a quantity before a noun without one.
        {"es", "Solo en casa.", {"solo en tu casa", "solo en mi casa"}},
        {"es", "Sí, con leche, por favor.", {"sí con poca leche por favor", "sí con mucha leche por favor"}},
        {"en", "I need water.", {"i need your water", "i need much water"}},
        // An object pronoun for another before its verb.
        {"es", "Sí, la veo.", {"sí lo veo", "sí te veo"}},
        // A word left out.
        {"en", "A table for two, please.", {"a table for please", "table for two please"}},
        // Another tense, of the glossary's forms or made by rule, in the verb's person; and back to the present.
        {"en", "I need water.", {"i needed water"}},
        {"en", "I have a cough.", {"i had a cough"}},
        {"en", "It's far from here.", {"it was far from here"}},
        {"en", "Do you have apples?", {"did you have apples"}},
        {"es", "Me gusta hacer fotos.", {"me gustaba hacer fotos", "me gustó hacer fotos"}},
        {"es", "Leo un libro en casa.", {"leí un libro en casa", "leía un libro en casa"}},
        {"es", "Busco el mercado.", {"busqué el mercado", "buscaba el mercado"}},
        {"es", "Tengo tos.", {"tuve tos", "tenía tos"}},
        {"es", "Está lejos de aquí.", {"estaba lejos de aquí", "estuvo lejos de aquí"}},
        {"en", "I had a cough.", {"i have a cough"}},
        // Another word of its kind, in its gender; "this" for "that", "here" for "there".
        {"en", "It's always sunny.", {"it's always cloudy", "it's always rainy"}},
        {"es", "Me gusta la música clásica.", {"me gusta la música moderna"}},
        {"es", "Mi gato es blanco.", {"mi gato es negro", "mi gato es rojo", "mi gato es azul"}},
        {"en", "Yes, I live in this street.", {"yes i live in that street"}},
        {"es", "Sí, vivo en esta calle.", {"sí vivo en esa calle", "sí vivo en aquella calle"}},
        {"es", "Eso es todo, gracias.", {"esto es todo gracias"}},
        {"en", "Yes, it's my first day.", {"yes it's my second day", "yes it's my third day", "yes it's my next day"}},
        {"es", "Es mi primera semana.", {"es mi segunda semana", "es mi tercera semana", "es mi última semana"}},
        {"en", "I'm here on vacation.", {"i'm there on vacation"}},
        {"es", "Estoy aquí de vacaciones.", {"estoy allí de vacaciones", "estoy ahí de vacaciones"}},
        // A word that asks, put in before a line's verb or in a subject's place.
        {"es", "¿Está lejos de aquí?", {"qué está lejos de aquí", "dónde está lejos de aquí"}},
        {"en", "It is far from here.", {"what is far from here"}},
        {"en", "It's far from here.", {"what is far from here"}},
        // A verb for its contracted negative and back, and "don't" after a subject, in its person and tense.
        {"en", "I would like the fish.", {"i wouldn't like the fish"}},
        {"en", "Is it far from here?", {"isn't it far from here"}},
        {"en", "It's far from here.", {"it isn't far from here"}},
        {"en", "I can't work at home.", {"i can work at home"}},
        {"en", "I have a cough.", {"i don't have a cough", "i haven't a cough"}},
        {"en", "He lives here.", {"he doesn't live here"}},
        {"en", "I had a cough.", {"i didn't have a cough"}},
        // A word put in before an article, or before a noun without one.
        {"en", "A bottle of water.", {"half a bottle of water"}},
        {"en", "Chicken with rice, please.", {"half a chicken with rice please"}},
        // An adjective put in before a noun, or one of a kind in an adjective's place there.
        {"en", "A bottle of water.", {"a big bottle of water", "a small bottle of water"}},
        {"en", "Yes, a big bag.", {"yes a red bag", "yes a white bag"}},
        // A numeral put in between a determiner and its noun, with the noun in its plural, as listed or made by rule.
        {"es", "Sí, cada semana.", {"sí cada dos semanas", "sí cada tres semanas"}},
        {"en", "Yes, every week.", {"yes every two weeks"}},
        // A word that asks for a number in a numeral's place.
        {"es", "Una mesa para dos, por favor.", {"una mesa para cuántos por favor"}},
        // An article joined to its preposition opened for a possessive.
        {"es", "Después del trabajo.", {"después de tu trabajo", "después de mi trabajo"}},
    };
    for (const Case& one : cases) {
        EXPECT_THAT(SaidOtherwise(contrasts.at(one.language), one.line), testing::IsSupersetOf(one.said)) << one.line;
    }
    // A word is not said as itself, and a line of one word is not left out whole.
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "I need five.").contains("i need five"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Claro.").contains(""));
    // Those of a clitic before a verb, not of an article before a noun; nor a "gusta" in the pronoun's person, nor a
    // pronoun that is no clitic in a clitic's place.
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "La casa es grande.").contains("lo casa es grande"));
    EXPECT_TRUE(SaidOtherwise(contrasts.at("es"), "Me gusta leer.").contains("te gusta leer"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Me gusta leer.").contains("te gustas leer"));
    for (const char* other : {"mí gusta leer", "yo gusta leer", "conmigo gusta leer", "tú gusta leer"}) {
        EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Me gusta leer.").contains(other)) << other;
    }
    // An irregular verb keeps the forms that it lists, and a word of degree is not put in twice.
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Hace calor.").contains("haco calor"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Muy bien.").contains("muy muy bien"));
    // "too" does not take the place of an adverb, nor is it put in twice at the end.
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "I'm here on vacation.").contains("i'm too on vacation"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "Me too.").contains("me too too"));
    // Not between an article and its noun.
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "A bottle of water.").contains("a my bottle of water"));
    // A past tense keeps the verb's person, is not heard after an infinitive's "to", and in English is made by rule
    // only where it adds a syllable; a word of a kind is not taken for one of another gender or number, and a line
    // that asks is not asked again.
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Tengo tos.").contains("tuvo tos"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "I have a cough.").contains("he had a cough"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "I need to take the train.").contains("i need to took the train"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "I prefer the winter.").contains("i preferred the winter"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Sí, vivo en esta calle.").contains("sí vivo en ese calle"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "Since this morning.").contains("since these morning"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "¿Dónde está la estación?").contains("qué dónde está la estación"));
    // A word that turns the meaning takes an adverb's place, but not that of a word of degree.
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "Very well, and you?").contains("only well and you"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Muy bien, ¿y tú?").contains("nunca bien y tú"));
    // A phrase of a group is swapped whole, not a word within it.
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Solo un poco.").contains("solo un ocho"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("es"), "Solo un poco.").contains("solo dos poco"));
    EXPECT_TRUE(SaidOtherwise(contrasts.at("es"), "Solo un poco.").contains("solo ocho"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "I have a lot of work.").contains("i have a five of work"));
    // "am" has no contracted negative, "don't" is not denied again, and nothing goes between the first noun of a
    // compound and the next, nor a numeral before a noun that has an article or a singular numeral.
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "I'm a student.").contains("amn't"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "I don't know yet.").contains("i don't don't know yet"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "An orange juice, please.").contains("an orange big juice please"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "A bottle of water.").contains("a two bottles of water"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "Only at night.").contains("only at two nights"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "Yes, every week.").contains("yes every half weeks"));
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "It's my first week.").contains("it's my closed week"));
    // "would" is no form of "want".
    EXPECT_FALSE(SaidOtherwise(contrasts.at("en"), "Would you like a tea?").contains("he wants like a tea"));
}

TEST_F(ServerWordContrasts, ANounForOneOfAnotherFieldIsAnEditOfItsOwn) {
    struct Case {
        std::string language;
        std::string line;
        std::vector<std::string> near;
        std::vector<std::string> far;
    };
    // Other edits than a noun's are near, whatever the words that they put in.
    const Case cases[] = {
        {"es",
         "Un café con leche.",
         {"un té con leche", "un café con agua", "un café sin leche"},
         {"un perro con leche", "un café con calle"}},
        {"en",
         "It snows in winter.",
         {"it snows in summer", "it snows in spring"},
         {"it snows in window", "it snows in sunday"}},
        {"en", "My head hurts.", {"my foot hurts", "your head hurts", "my hurts"}, {"my cat hurts", "my kilo hurts"}},
        {"es", "Por mi trabajo.", {"por tu trabajo"}, {"por mi hermano"}},
        {"en", "A big bag.", {"a big bottle", "a small bag"}, {"a big bird"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.line);
        const auto near = SaidOtherwise(contrasts.at(one.language), one.line, false);
        const auto far = SaidOtherwise(contrasts.at(one.language), one.line, true);
        EXPECT_THAT(near, testing::IsSupersetOf(one.near));
        EXPECT_THAT(far, testing::IsSupersetOf(one.far));
        for (const std::string& sentence : near) EXPECT_FALSE(far.contains(sentence)) << sentence;
    }
}

}  // namespace
}  // namespace Velquor::Server
