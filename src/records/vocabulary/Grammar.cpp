/*
 * Keeps a constant table of grammar terms, one row for each language, and hands out rows by
 * language code. Category names and abbreviations go by position, so the two lists must keep the
 * same order: in the "en" row the second entries are "Verb" and "V". A row leaves out what it does
 * not set, and the member keeps its default; "ja" has no `numberNames`, and "en" no `nounClasses`.
 * Plural determiners stand either in the noun class, as "el" and "los" in "es", or once in
 * `pluralDeterminer`, as "die" in "de". Designated initializers must follow the order in which
 * `Grammar` declares its members.
 */
#include "records/vocabulary/Grammar.h"

namespace VelquorShared {
namespace {

using Capitals = Grammar::Capitals;

// clang-format off
const Grammar GRAMMARS[] = {
    {
        .languageCode = "cs",
        .categoryNames = {
            "Podstatné jméno", "Sloveso", "Přídavné jméno", "Příslovce", "Zájmeno", "Předložka", "Postpozice",
            "Spojka", "Člen", "Citoslovce", "Determinátor", "Číslovka", "Částice", "Pomocné sloveso", "Klitika",
            "Ostatní", "Vlastní jméno", "Adpozice"},
        .categoryAbbreviations = {
            "Pod", "Slv", "Přd", "Přs", "Záj", "Pre", "Pos", "Spj", "Čl", "Cit", "Det", "Čís", "Čst", "Pom", "Kl",
            "Jin", "Vjm", "Adp"},
        .numberNames = {"jednotné", "množné"},
        .nounClasses = {{"M", "Mužský", {"ten"}}, {"F", "Ženský", {"ta"}}, {"N", "Střední", {"to"}}},
        .verbExample = "mluvit (minulý čas, 3. osoba jednotného čísla)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Jan, Praha, Škoda, Pondělí, Leden",
    },
    {
        .languageCode = "da",
        .categoryNames = {
            "Substantiv", "Verbum", "Adjektiv", "Adverbium", "Pronomen", "Præposition", "Postposition", "Konjunktion",
            "Artikel", "Interjektion", "Determinativ", "Talord", "Partikel", "Hjælpeverbum", "Klitikon", "Andet",
            "Egenavn", "Adposition"},
        .categoryAbbreviations = {
            "Sub", "V", "Adj", "Adv", "Pro", "Præ", "Pos", "Kon", "Art", "Int", "Det", "Tal", "Par", "Hjæ", "Kli",
            "And", "EgN", "Adp"},
        .numberNames = {"ental", "flertal"},
        .nounClasses = {{"C", "Fælleskøn", {"en"}}, {"N", "Intetkøn", {"et"}}},
        .nounExamples = {"en bog, et hus"},
        .verbExample = "tale (præteritum, 3. person ental)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Niels, København, Lego, Mandag, Januar",
    },
    {
        .languageCode = "de",
        .categoryNames = {
            "Substantiv", "Verb", "Adjektiv", "Adverb", "Pronomen", "Präposition", "Postposition", "Konjunktion",
            "Artikel", "Interjektion", "Determinativ", "Numerale", "Partikel", "Hilfsverb", "Klitikon", "Andere",
            "Eigenname", "Adposition"},
        .categoryAbbreviations = {
            "Sub", "V", "Adj", "Adv", "Pro", "Prä", "Pos", "Kon", "Art", "Int", "Det", "Num", "Par", "Aux", "Kli",
            "And", "Eig", "Adp"},
        .numberNames = {"Singular", "Plural"},
        .nounClasses = {{"M", "Maskulin", {"der"}}, {"F", "Feminin", {"die"}}, {"N", "Neutrum", {"das"}}},
        .pluralDeterminer = "die",
        .nounExamples = {"der Tisch, die Blume, das Haus", "die Tische, die Blumen, die Häuser"},
        .verbExample = "sprechen (Präteritum, 3. Person Singular)",
        .capitals = Capitals::AllNouns,
        .properNounExamples = "Anna, Berlin, BMW, Montag, Januar",
    },
    {
        .languageCode = "el",
        .categoryNames = {
            "Ουσιαστικό", "Ρήμα", "Επίθετο", "Επίρρημα", "Αντωνυμία", "Πρόθεση", "Μεταθετική πρόθεση", "Σύνδεσμος",
            "Άρθρο", "Επιφώνημα", "Οριστικό", "Αριθμητικό", "Μόριο", "Βοηθητικό", "Κλιτικό", "Άλλο", "Κύριο όνομα",
            "Προσδιορισμός θέσης"},
        .categoryAbbreviations = {
            "Ουσ", "Ρήμ", "Επθ", "Επρ", "Αντ", "Pre", "Pos", "Συν", "Άρθ", "Επφ", "Ορσ", "Αρθ", "Μορ", "Βοη", "Κλι",
            "Αλλ", "Κυρ", "Θες"},
        .numberNames = {"ενικός", "πληθυντικός"},
        .nounClasses = {{"M", "Αρσενικό", {"ο", "οι"}}, {"F", "Θηλυκό", {"η", "οι"}}, {"N", "Ουδέτερο", {"το", "τα"}}},
        .nounExamples = {"ο άντρας, η γυναίκα, το παιδί", "οι άντρες, οι γυναίκες, τα παιδιά"},
        .verbExample = "μιλάω (αόριστος, τρίτο πρόσωπο ενικού)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Αλέξης, Αθήνα, ΟΠΑΠ, Δευτέρα, Ιανουάριος",
    },
    {
        .languageCode = "en",
        .categoryNames = {
            "Noun", "Verb", "Adjective", "Adverb", "Pronoun", "Preposition", "Postposition", "Conjunction", "Article",
            "Interjection", "Determiner", "Numeral", "Particle", "Auxiliary", "Clitic", "Other", "Proper noun",
            "Adposition"},
        .categoryAbbreviations = {
            "N", "V", "Adj", "Adv", "Pro", "Pre", "Pos", "Con", "Art", "Int", "Det", "Num", "Par", "Aux", "Cli", "Oth",
            "Prop", "Adp"},
        .numberNames = {"singular", "plural"},
        .verbExample = "speak (past simple, 3rd person singular)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Alice, New York, Microsoft, Monday, January",
    },
    {
        .languageCode = "es",
        .categoryNames = {
            "Sustantivo", "Verbo", "Adjetivo", "Adverbio", "Pronombre", "Preposición", "Posposición", "Conjunción",
            "Artículo", "Interjección", "Determinante", "Numeral", "Partícula", "Auxiliar", "Clítico", "Otro",
            "Nombre propio", "Adposición"},
        .categoryAbbreviations = {
            "Sus", "V", "Adj", "Adv", "Pro", "Pre", "Pos", "Con", "Art", "Int", "Det", "Num", "Par", "Aux", "Cli",
            "Otr", "NPr", "Adp"},
        .numberNames = {"singular", "plural"},
        .nounClasses = {{"M", "Masculino", {"el", "los"}}, {"F", "Femenino", {"la", "las"}}},
        .nounExamples = {"el gato, la casa", "los gatos, las casas"},
        .verbExample = "hablar (pretérito, 3ª singular)",
        .capitals = Capitals::Names,
        .properNounExamples = "Madrid, Ana, América (not: lunes, agosto, español)",
    },
    {
        .languageCode = "fi",
        .categoryNames = {
            "Substantiivi", "Verbi", "Adjektiivi", "Adverbi", "Pronomini", "Prepositio", "Postpositio", "Konjunktio",
            "Artikkeli", "Huudahdus", "Määrite", "Lukusana", "Partikkeli", "Apuverbi", "Kliitikko", "Muu", "Erisnimi",
            "Adpositio"},
        .categoryAbbreviations = {
            "Sub", "V", "Adj", "Adv", "Pro", "Pre", "Post", "Kon", "Art", "Huu", "Mää", "Luk", "Par", "Apu", "Kli",
            "Muu", "Eri", "Adp"},
        .numberNames = {"yksikkö", "monikko"},
        .verbExample = "puhua (imperfekti, kolmas persoona yksikkö)",
    },
    {
        .languageCode = "fr",
        .categoryNames = {
            "Nom", "Verbe", "Adjectif", "Adverbe", "Pronom", "Préposition", "Postposition", "Conjonction", "Article",
            "Interjection", "Déterminant", "Numéral", "Particule", "Auxiliaire", "Clitique", "Autre", "Nom propre",
            "Adposition"},
        .categoryAbbreviations = {
            "N", "V", "Adj", "Adv", "Pro", "Pré", "Pos", "Con", "Art", "Int", "Dét", "Num", "Par", "Aux", "Cli", "Aut",
            "Npr", "Adp"},
        .numberNames = {"singulier", "pluriel"},
        .nounClasses = {{"M", "Masculin", {"le"}}, {"F", "Féminin", {"la"}}},
        .pluralDeterminer = "les",
        .nounExamples = {"le livre, la pomme", "les livres, les pommes"},
        .verbExample = "parler (passé composé, 3e singulier)",
        .capitals = Capitals::Names,
        .properNounExamples = "Paris, Marie, Peugeot (not: lundi, août, français)",
    },
    {
        .languageCode = "hr",
        .categoryNames = {
            "Imenica", "Glagol", "Pridjev", "Prilog", "Zamjenica", "Prijedlog", "Postpozicija", "Veznik", "Član",
            "Uzlík", "Određivač", "Broj", "Čestica", "Pomoćni glagol", "Klitika", "Ostalo", "Vlastito ime",
            "Adpozicija"},
        .categoryAbbreviations = {
            "Imn", "Glg", "Prd", "Prl", "Zam", "Pre", "Pos", "Vez", "Čl", "Uzl", "Odr", "Brj", "Čst", "Pom", "Kli",
            "Ost", "Vls", "Adp"},
        .numberNames = {"jednina", "množina"},
        .nounClasses = {{"M", "Muški", {"taj"}}, {"F", "Ženski", {"ta"}}, {"N", "Srednji", {"to"}}},
        .verbExample = "govoriti (prošlo vrijeme, 3. osoba jednina)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Ivan, Zagreb, Rimac, Ponedjeljak, Siječanj",
    },
    {
        .languageCode = "hu",
        .categoryNames = {
            "Főnév", "Ige", "Melléknév", "Határozószó", "Névmás", "Elöljárószó", "Névrag", "Kötőszó", "Névelő",
            "Indulatszó", "Meghatározó", "Számnév", "Partikula", "Segédige", "Klítika", "Egyéb", "Tulajdonnév",
            "Adpozíció"},
        .categoryAbbreviations = {
            "Fn", "Ige", "Mnv", "Hat", "Név", "Pre", "Pos", "Köt", "Art", "Ind", "Mgh", "Szm", "Par", "Seg", "Kl",
            "Egy", "Tul", "Adp"},
        .numberNames = {"egyesszám", "többesszám"},
        .verbExample = "beszél (múlt idő, egyes szám 3. személy)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Anna, Budapest, OTP, Hétfő, Január",
    },
    {
        .languageCode = "it",
        .categoryNames = {
            "Sostantivo", "Verbo", "Aggettivo", "Avverbio", "Pronome", "Preposizione", "Posposizione", "Congiunzione",
            "Articolo", "Interiezione", "Determinante", "Numerale", "Particella", "Ausiliare", "Clitico", "Altro",
            "Nome proprio", "Adposizione"},
        .categoryAbbreviations = {
            "Sos", "V", "Agg", "Avv", "Pro", "Pre", "Pos", "Con", "Art", "Int", "Det", "Num", "Par", "Aus", "Cli",
            "Alt", "NPr", "Adp"},
        .numberNames = {"singolare", "plurale"},
        .nounClasses = {{"M", "Maschile", {"il", "i"}}, {"F", "Femminile", {"la", "le"}}},
        .nounExamples = {"il cane, la casa", "i cani, le case"},
        .verbExample = "parlare (passato prossimo, 3ª persona singolare)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Luca, Roma, Fiat, Lunedì, Gennaio",
    },
    {
        .languageCode = "ja",
        .categoryNames = {
            "名詞", "動詞", "形容詞", "副詞", "代名詞", "前置詞", "後置詞", "接続詞", "冠詞", "感動詞", "限定詞",
            "数詞", "助詞", "助動詞", "接語", "その他", "固有名詞", "位置詞"},
        .categoryAbbreviations = {
            "名", "動", "形", "副", "代", "前", "後", "接", "冠", "感", "限", "数", "助", "助動", "接語", "他", "固",
            "位"},
        .verbExample = "食べる（過去形、三人称単数）",
    },
    {
        .languageCode = "ko",
        .categoryNames = {
            "명사", "동사", "형용사", "부사", "대명사", "전치사", "후치사", "접속사", "관사", "감탄사", "한정사",
            "수사", "조사", "조동사", "접어", "기타", "고유명사", "위치사"},
        .categoryAbbreviations = {
            "명", "동", "형", "부", "대", "전", "후", "접", "관", "감", "한", "수", "조", "조동", "접", "기", "고",
            "위"},
        .verbExample = "말하다 (과거 시제, 3인칭 단수)",
    },
    {
        .languageCode = "nb",
        .categoryNames = {
            "Substantiv", "Verb", "Adjektiv", "Adverb", "Pronomen", "Preposisjon", "Postposisjon", "Konjunksjon",
            "Artikkel", "Interjeksjon", "Determinativ", "Tallord", "Partikkel", "Hjelpeverb", "Klitikon", "Annet",
            "Egenavn", "Adposisjon"},
        .categoryAbbreviations = {
            "Sub", "V", "Adj", "Adv", "Pro", "Pre", "Pos", "Kon", "Art", "Int", "Det", "Tal", "Par", "Hje", "Kli",
            "Ann", "Egn", "Adp"},
        .numberNames = {"entall", "flertall"},
        .nounClasses = {{"C", "Felleskjønn", {"en"}}, {"N", "Intetkjønn", {"et"}}},
        .nounExamples = {"en bok, et hus"},
        .verbExample = "snakke (preteritum, 3. person entall)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Maja, Oslo, Telenor, Mandag, Januar",
    },
    {
        .languageCode = "nl",
        .categoryNames = {
            "Zelfstandig naamwoord", "Werkwoord", "Bijvoeglijk naamwoord", "Bijwoord", "Voornaamwoord", "Voorzetsel",
            "Na-zetsel", "Voegwoord", "Lidwoord", "Tussenwerpsel", "Bepaler", "Telwoord", "Partikel", "Hulpwerkwoord",
            "Klitiek", "Anders", "Eigennaam", "Adpositie"},
        .categoryAbbreviations = {
            "Znw", "Ww", "Bnw", "Bw", "Vnw", "Pre", "Pos", "Vw", "Lw", "Tw", "Bep", "Tlw", "Ptk", "Hww", "Kli", "Ovr",
            "Eig", "Adp"},
        .numberNames = {"enkelvoud", "meervoud"},
        .verbExample = "spreken (verleden tijd, derde persoon enkelvoud)",
    },
    {
        .languageCode = "pl",
        .categoryNames = {
            "Rzeczownik", "Czasownik", "Przymiotnik", "Przysłówek", "Zaimek", "Przyimek", "Postpozycja", "Spójnik",
            "Rodzajnik", "Wykrzyknik", "Określnik", "Liczebnik", "Partykuła", "Czasownik posiłkowy", "Klitka", "Inne",
            "Nazwa własna", "Adpozycja"},
        .categoryAbbreviations = {
            "Rz", "Cz", "Prz", "Psl", "Zai", "Pre", "Pos", "Spj", "Rod", "Wkr", "Okr", "Lic", "Par", "Pom", "Kli",
            "Inn", "Nw", "Adp"},
        .numberNames = {"pojedyncza", "mnoga"},
        .nounClasses = {{"M", "Męski", {"ten"}}, {"F", "Żeński", {"ta"}}, {"N", "Nijaki", {"to"}}},
        .verbExample = "mówić (czas przeszły, 3. osoba liczby pojedynczej)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Kasia, Warszawa, Polsat, Poniedziałek, Styczeń",
    },
    {
        .languageCode = "pt",
        .categoryNames = {
            "Substantivo", "Verbo", "Adjetivo", "Advérbio", "Pronome", "Preposição", "Posposição", "Conjunção",
            "Artigo", "Interjeição", "Determinante", "Numeral", "Partícula", "Auxiliar", "Clítico", "Outro",
            "Nome próprio", "Adposição"},
        .categoryAbbreviations = {
            "Sub", "V", "Adj", "Adv", "Pro", "Pre", "Pos", "Con", "Art", "Int", "Det", "Num", "Par", "Aux", "Cli",
            "Out", "NP", "Adp"},
        .numberNames = {"singular", "plural"},
        .nounClasses = {{"M", "Masculino", {"o", "os"}}, {"F", "Feminino", {"a", "as"}}},
        .nounExamples = {"o menino, a menina", "os meninos, as meninas"},
        .verbExample = "falar (pretérito perfeito, 3ª pessoa singular)",
        .capitals = Capitals::Names,
        .properNounExamples = "Lisboa, João, Brasil (not: segunda-feira, agosto, português)",
    },
    {
        .languageCode = "ru",
        .categoryNames = {
            "Существительное", "Глагол", "Прилагательное", "Наречие", "Местоимение", "Предлог", "Послелог", "Союз",
            "Артикль", "Междометие", "Определитель", "Числительное", "Частица", "Вспомогательный", "Клитика", "Другое",
            "Имя собственное", "Адпозиция"},
        .categoryAbbreviations = {
            "Сущ", "Гл", "При", "Нар", "Мст", "Pre", "Pos", "Сюз", "Арт", "Мжд", "Опр", "Чсл", "Чст", "Всп", "Клт",
            "Др", "Имс", "Адп"},
        .numberNames = {"единственное", "множественное"},
        .nounClasses = {{"M", "Мужской", {"м"}}, {"F", "Женский", {"ж"}}, {"N", "Средний", {"с"}}},
        .verbExample = "говорить (прошедшее время, 3 лицо ед.ч.)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Иван, Москва, Газпром, Понедельник, Январь",
    },
    {
        .languageCode = "sv",
        .categoryNames = {
            "Substantiv", "Verb", "Adjektiv", "Adverb", "Pronomen", "Preposition", "Postposition", "Konjunktion",
            "Artikel", "Interjektion", "Determinativ", "Räkneord", "Partikel", "Hjälpverb", "Klitika", "Övrigt",
            "Eget namn", "Adposition"},
        .categoryAbbreviations = {
            "Sub", "V", "Adj", "Adv", "Pro", "Pre", "Pos", "Kon", "Art", "Int", "Det", "Räk", "Par", "Hjä", "Kli",
            "Övr", "EgN", "Adp"},
        .numberNames = {"singular", "plural"},
        .nounClasses = {{"C", "Utrum", {"en"}}, {"N", "Neutrum", {"ett"}}},
        .nounExamples = {"en bok, ett hus"},
        .verbExample = "prata (preteritum, 3:e person singular)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Erik, Stockholm, Ikea, Måndag, Januari",
    },
    {
        .languageCode = "sw",
        .categoryNames = {
            "Nomino", "Kitenzi", "Kivumishi", "Kielezi", "Kiwakilishi", "Kiunganishi", "Kiunganishi-mwisho",
            "Kiunganishi", "Kihisishi", "Kihisishi", "Kiashiria", "Kihesabio", "Kisemezi", "Kitenzi msaidizi",
            "Kiambishi huru", "Mengine", "Jina maalum", "Kiunganishi mahali"},
        .categoryAbbreviations = {
            "Nom", "Kit", "Kiv", "Kie", "Kiw", "Kiu", "Kum", "Kiu", "Kih", "Kih", "Kia", "Kih", "Kis", "Kms", "Kfh",
            "Men", "Jma", "Kpm"},
        .numberNames = {"umoja", "wingi"},
        .nounClasses = {
            {"M-WA", "Watu", {"m-", "wa-"}},
            {"M-MI", "Mimea", {"m-", "mi-"}},
            {"JI-MA", "Maumbo", {"ji-", "ma-"}},
            {"KI-VI", "Vitu", {"ki-", "vi-"}},
            {"N-N", "Wanyama", {"n-", "n-"}},
        },
        .nounExamples = {"m-tu, m-mti, ji-jembe, ki-kitu, n-ndege", "wa-tu, mi-miti, ma-jembe, vi-vitu, n-ndege"},
        .verbExample = "kuzungumza (wakati uliopita, mtu wa 3 umoja)",
    },
    {
        .languageCode = "tr",
        .categoryNames = {
            "İsim", "Fiil", "Sıfat", "Zarf", "Zamir", "Edat", "Son ek", "Bağlaç", "Tanımlık", "Ünlem", "Belirteç",
            "Sayı", "Parçacık", "Yardımcı fiil", "İlgi eki", "Diğer", "Özel ad", "Yönerge edatı"},
        .categoryAbbreviations = {
            "İs", "Fil", "Sıf", "Zrf", "Zam", "Pre", "Pos", "Bağ", "Tan", "Ünl", "Bel", "Say", "Par", "Yrd", "İlg",
            "Dig", "Öa", "Yed"},
        .numberNames = {"tekil", "çoğul"},
        .verbExample = "konuşmak (geçmiş zaman, 3. tekil kişi)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Ahmet, Ankara, Türk Telekom, Pazartesi, Ocak",
    },
    {
        .languageCode = "uk",
        .categoryNames = {
            "Іменник", "Дієслово", "Прикметник", "Прислівник", "Займенник", "Прийменник", "Післяйменник", "Сполучник",
            "Артикль", "Вигук", "Означник", "Числівник", "Частка", "Допоміжне", "Клітика", "Інше", "Власна назва",
            "Адпозиція"},
        .categoryAbbreviations = {
            "Ім", "Діє", "Прк", "Прс", "Зай", "Pre", "Pos", "Спл", "Арт", "Виг", "Озн", "Чис", "Чст", "Доп", "Клі",
            "Інш", "Влс", "Адп"},
        .numberNames = {"однина", "множина"},
        .nounClasses = {{"M", "Чоловічий", {"м"}}, {"F", "Жіночий", {"ж"}}, {"N", "Середній", {"с"}}},
        .verbExample = "говорити (минулий час, 3 особа однини)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Олена, Київ, Рошен, Понеділок, Січень",
    },
    {
        .languageCode = "vi",
        .categoryNames = {
            "Danh từ", "Động từ", "Tính từ", "Trạng từ", "Đại từ", "Giới từ", "Hậu từ", "Liên từ", "Mạo từ", "Thán từ",
            "Từ hạn định", "Số từ", "Tiểu từ", "Trợ từ", "Hư từ", "Khác", "Danh từ riêng", "Giới từ vị trí"},
        .categoryAbbreviations = {
            "Dt", "Đt", "Tt", "Trt", "Đtừ", "Pre", "Pos", "Lt", "Mt", "Ttừ", "Dhđ", "St", "Tt", "Ttg", "Ht", "Kh",
            "Dtr", "Gtv"},
        .numberNames = {"số ít", "số nhiều"},
        .verbExample = "nói (quá khứ, ngôi thứ 3 số ít)",
        .capitals = Capitals::NamesAndDates,
        .properNounExamples = "Lan, Hà Nội, VinFast, Thứ Hai, Tháng Một",
    },
    {
        .languageCode = "zh",
        .categoryNames = {
            "名词", "动词", "形容词", "副词", "代词", "介词", "后置词", "连词", "冠词", "感叹词", "限定词", "数词",
            "助词", "助动词", "附着词", "其他", "专有名词", "位置词"},
        .categoryAbbreviations = {
            "名", "动", "形", "副", "代", "介", "后", "连", "冠", "叹", "限", "数", "助", "助动", "附", "他", "专",
            "位"},
        .verbExample = "说（过去时，第三人称单数）",
    },
};
// clang-format on

}  // namespace

// Never fails: a code without a row yields an empty-handed default `Grammar`, so a caller that
// must tell the cases apart has to look at the content. The code has to match a row exactly, in
// lower case and without a region. "de" finds the row whose `pluralDeterminer` is "die", while
// "DE" and "de-DE" both end at the default, so shorten a longer code before the call. The
// reference points at an object that lives as long as the program; callers may keep it and need
// not free anything.
const Grammar& Grammar::Of(std::string_view languageCode) {
    // Static because a reference to it is returned; an ordinary local would be gone by the time
    // the caller reads it. It is built once, on the first call, and the language makes that
    // construction sound even when several threads arrive together. All unmatched codes share this
    // one object. Being const and without an initializer, it compiles only while every member of
    // `Grammar` has a default: adding a plain `int` member without one would break this line.
    static const Grammar unknown;
    // Goes through the rows from the top and compares `languageCode` with the argument by content,
    // not by address, because the argument is a `std::string_view`. The first match wins, so a
    // second row with the same code would never be reached. The order of the rows does not matter
    // to the search, and a new language needs only a new row. With about two dozen rows a plain
    // scan does, and no index has to be kept in step with the table.
    const auto found = std::ranges::find(GRAMMARS, languageCode, &Grammar::languageCode);
    // `found` is a pointer into the array, and when nothing matched it points one past the last
    // row, where there is no object to read; the comparison must therefore come before the
    // dereference. Both branches are existing objects of type `const Grammar`, so the expression
    // refers to the stored object itself. If one branch produced a temporary instead, the function
    // would return a reference to something already destroyed.
    return found == std::end(GRAMMARS) ? unknown : *found;
}

}  // namespace VelquorShared
