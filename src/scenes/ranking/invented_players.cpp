/*
 * Supplies the made-up players' names and countries, which the builder of the ranking list hands
 * to its FakeData component. The names go out as one string parted by spaces, the countries as a
 * list already split.
 */
#include "platform/text.hpp"
#include "scenes/ranking/ranking.hpp"

namespace scenes::ranking {

// The compiler joins these literals into a single string without adding anything between them.
// Each one but the last must therefore end in a space, or two names run together: "AmberDrip" and
// "JunoJuice" would become "AmberDripJunoJuice". A name can't hold a space itself, which is why
// two-part names such as Nadia_Swirl use an underscore.
std::string inventedNames() {
  return "MintyMara FizzWhistle Tobiko77 LimeLantern PourDecisions Nadia_Swirl OllieOlive SodaSprout Kiko_Pop "
         "AmberDrip "
         "JunoJuice Bramblefizz TheLastDrop Pia_Papaya CorkScout Ravi_Ripple Mocktailor SleepySiphon Yuna_Yuzu "
         "DrizzleDan "
         "PlumTuckered Ines_Ice GingerSnapp TubeTamer Lotte_Latte BubbleBaron Sefa92 NeonNectar Marlo_Mix QuinceQuest "
         "TinyTumbler Dario_Dash CherryOnTap Wren_Waves SlushPuffin Hana_Honey VelvetFoam Otto_Tonic MangoMoth "
         "SipSipHooray "
         "Lumi_Lychee CopperStraw Bao_Boba FigAndFennel Tilda_Twist RainyRhubarb Emeka_Echo PeachPilot Zuzu_Zest "
         "NightCarafe "
         "Ilya_Icicle CocoaComet Suri_Splash BasilBandit Mateo_Melon GlassGarden Noor_Nutmeg TwoMoreMoves Fenna_Fizz "
         "KiwiKeeper "
         "SaffronSky Joss_Jigger DewDropDee PaperParasol Anouk_A BerryPatient Teo_Trickle MapleMoon Rumi_Rinse "
         "CloudyCordial "
         "Sunny_Sorbet Kasimir8 OneTubeLeft Esme_Elder PebbleAndPour Niko_Nib GuavaGlow Lale_Lemon StirCrazySue "
         "Arlo_Anise "
         "BlueFunnel Mika_Matcha TamarindTom Odile_O SyrupSailor Priya_Pearl HalfFullHal Yara_Yum CitrusCircus "
         "Bodhi_Brew "
         "FrostedFern Cleo_Clink RootBeerRook Sanna_Sip LayerCakeLou Idris_Ink PomeloPanda Vera_Vanilla SwizzleFox "
         "Kenji_Kettle "
         "TidyTides Alba_Apricot MidnightMalt Remy_Rind OrchardOwl Dalia_Drop ChillChai Wim_Whisk RubyRefill Tavi_Tea "
         "SpillProof Leni_Lilac CactusCooler Omar_Orbit HazelHiccup Fia_Float ThirstyThistle Goran_Grape PocketPitcher "
         "Nell_Nettle "
         "LazyLagoon Sora_Soda CinnamonCat Pavo_Plum BrightBeaker Maeve_Mist SundaySlosh Tuan_Taro JellyJetty Ximena_X "
         "WobblyGlass Eero_Ember PineappleElk Romy_Rose DoubleDecant Zeki_Zing MellowMug Isa_Indigo TopShelfTess "
         "Calla_Cream "
         "GoldenGulp Bruno_Brim SnowConeSam Ada_Almond VioletValve Lior_Leaf EarlyPourer Mina_Mango CoasterGhost "
         "Ugo_Umbrella";
}

// Two-letter country codes in lower case, with one space between neighbours. The first literal
// ends in a space for the same reason as above: without it "se" and "sg" would become a single
// entry, "sesg".
std::vector<std::string> inventedCountries() {
  return platform::split(
      "ar at au be br ca ch cl co cz de dk eg es fi fr gb gr id ie in it jp ke kr ma mx my ng nl no nz pe ph pl pt se "
      "sg th tr ua us vn za",
      ' ');
}

}  // namespace scenes::ranking
