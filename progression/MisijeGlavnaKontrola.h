#pragma once
// The mission controller: every activity reports what the player did by
// mission id, amount and sub-task; the first three rows of the mission
// table whose reward was not collected are active and only they make
// progress. Reporters skip their report while `kontrolaMisija` is empty.
// The object survives scene changes, so mini-game scenes report into the
// same table; a newer copy (the main scene loaded again) takes over.
//
// Done and collected marks are keyed by row position, so the table keeps
// its order once shipped.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/SceneRecord.h"

class MisijeGlavnaKontrola : public engine::Component {
 public:
  enum imeZadatka : int {
    Mission0_Go_through_the_tutorial = 0,
    Mission1_Earn_20_coins_in_Draw_lines_game = 1,
    Mission2_Win_20_coins_by_playing_Tic_Tac_Toe = 2,
    Mission3_Level_up_3_times = 3,
    Mission4_Match_10_fruits_at_once_in_the_game_Rezir_Eruzid = 4,
    Mission5_Play_Duruz_ed_Aded_game_10_times = 5,
    Mission6_Cuddle_with_your_pet_for_10_seconds = 6,
    Mission7_Catch_30_cakes_in_a_row_in_Zerid_ori_Vada_game = 7,
    Mission8_Reach_round_4_in_the_Rorad_Avivor_game = 8,
    Mission9_Make_your_pet_repeat_what_you_say_10_times = 9,
    Mission10_Earn_50_coins_by_playing_the_Rezir_Eruzid_game = 10,
    Mission11_Keep_yourself_busy_Earn_50_coins_in_Draw_lines_game = 11,
    Mission12_Earn_100_coins_in_Zerid_ori_Vada_game = 12,
    Mission13_Level_up_5_times = 13,
    Mission14_Win_5_times_in_a_row_in__Tic_Tac_Toe_game_in_easy_mode = 14,  // NOLINT(bugprone-reserved-identifier): the mission's own name
    Mission15_Earn_3_stars_in_the_game_Rezir_Eruzid_5_times = 15,
    Mission16_Win_30_coins_in_Duruz_ed_Aded_game = 16,
    Mission17_Catch_50_cakes_in_Zerid_ori_Vada_game = 17,
    Mission18_Reach_round_8_in_Rorad_Avivor = 18,
    Mission19_Level_up_5_times_in_a_row_in_the_Rezir_Eruzid_game = 19,
    Mission20_Its_time_for_some_brain_exercise_Earn_70_coins_in_the_game_Draw_lines = 20,
    Mission21_Make_your_pet_repeat_what_you_say_5_times = 21,
    Mission22_Earn_70_coins_by_playing_the_game_Rezir_Eruzid = 22,
    Mission23_Cuddle_your_pet_for_5_seconds = 23,
    Mission24_Win_10_times_in_a_row_in__Tic_Tac_Toe_game_in_easy_mode = 24,  // NOLINT(bugprone-reserved-identifier): the mission's own name
    Mission25_Play_Zerid_ori_Vada_game_10_times = 25,
    Mission26_Reach_a_score_of_4000_in_the_game_Rezir_Eruzid = 26,
    Mission27_Win_70_coins_in_Rorad_Avivor_game = 27,
    Mission28_Play_the_game_Draw_lines_5_times = 28,
    Mission29_Use_each_potion_once = 29,
    Mission30_Play_the_Rezir_Eruzid_game_5_times = 30,
    Mission31_Win_5_times_in_the_game_Tic_Tac_Toe_in_medium_mode = 31,
    Mission32_Earn_100_coins_in_Draw_lines_game = 32,
    _Can_you_do_it = 33,  // NOLINT(bugprone-reserved-identifier): the mission's own name
    Mission33_Reach_a_score_of_5000_in_the_game_Rezir_Eruzid = 34,
    Mission34_Change_all_the_furniture_in_the_living_room_once = 35,
    Mission35_Play_the_game_Tic_tac_Toe_5_times_today = 36,
    Mission36_Match_5_fruits_at_once_in_a_game_the_Rezir_Eruzid_game = 37,
    Mission37_Play_Duruz_ed_Aded_game_20_times = 38,
    Mission38_Play_the_game_Draw_lines_10_times = 39,
    Mission39_Win_10_times_in_the_game_Tic_Tac_Toe_in_medium_mode = 40,
    Mission40_Win_150_coins_in_Rorad_Avivor_game = 41,
    Mission41_Play_Zerid_ori_Vada_game_20_times = 42,
    Mission42_Win_80_coins_in_Duruz_ed_Aded_game = 43,
    Mission43_Complete_the_level_with_3_more_moves_left_in_the_Rezir_eruzid_game = 44,
    Mission44_Show_us_what_youve_got_Complete_5_rounds_in_a_row_in_the_game_Draw_lines = 45,
    Mission45_Challenge_yourself_today_and_play_Tic_Tac_Toe_10_times = 46,
    Mission46_Take_a_picture_of_your_pet_in_5_different_outfits = 47,
    Mission47_Complete_level_with_5_more_moves_left_in_the_Rezir_eruzid_game = 48,
    Mission48_Win_150_coins_in_Duruz_ed_Aded_game = 49,
    Mission49_Catch_100_cakes_in_a_row_in_Zerid_ori_Vada_game = 50,
    Mission50_How_fast_are_you_Play_the_game_Rorad_Avivor_10_times_today_and_see_for_yourself = 51,
    Mission51_Have_3_victories_in_the_game_Tic_Tac_Toe_in_hard_mode = 52,
    Mission52_Earn_coins_and_get_your_pet_something_nice_Play_the_game_Draw_lines_15_times = 53,
    Mission53_Take_a_picture_of_your_pet_in_10_different_outfits = 54,
    Mission54_Earn_200_coins_in_Zerid_ori_Vada_game = 55,
    Mission55_Level_up_10_times_in_a_row_in_the_game_Rezir_Eruzid = 56,
    Mission56_Win_200_coins_in_Rorad_Avivor_game = 57,
    Mission57_Pet_your_little_monster_5_times_today = 58,
    Mission58_Play_the_Rezir_Eruzid_game_10_times = 59,
    Mission59_Are_you_up_for_the_challenge_Complete_10_rounds_in_a_row_in_the_game_Draw_lines = 60,
    Mission60_Catch_150_cakes_in_a_row_in_Zerid_ori_Vada_game = 61,
    Mission61_Take_a_picture_of_your_pet_in_every_room = 62,
    Mission62_Reach_a_score_of_7000_in_the_game_Rezir_Eruzid = 63,
    Mission63_Improve_your_speed_and_coordination_by_playing_the_game_Rorad_Avivor_20_times_today = 64,
    Mission64_Complete_15_rounds_in_a_row_in_the_game_Draw_lines = 65,
    Mission65_Earn_coins_and_get_your_pet_something_pretty_by_playing_the_game_Tic_Tac_Toe_15_times_today = 66,
    Mission66_Reach_a_score_of_10_000_in_the_game_Rezir_Eruzid = 67,
    Mission67_Change_the_way_your_kitchen_looks_at_least_once = 68,
    Mission68_Cuddle_your_pet_10_times_today = 69,
    Mission69_Play_the_Rezir_Eruzid_game_20_times = 70,
    Mission70_Complete_20_rounds_in_a_row_in_the_game_Draw_lines = 71,
    Mission71_Have_7_victories_in_the_game_Tic_Tac_Toe_in_hard_mode = 72,
    Mission72_Earn_100_coins_by_playing_the_game_Rezir_Eruzid = 73,
    Mission73_Change_all_the_furniture_in_the_bedroom_at_least_once = 74,
    Mission74_Match_15_fruits_at_once_in_the_game_Rezir_Eruzid = 75,
    Mission75_Keep_yourself_busy_and_play_Tic_tac_Toe_20_times_today = 76,
    Mission76_Complete_30_rounds_in_a_row_in_the_game_Draw_Lines = 77,
    Mission77_Reach_a_score_of_12_000_in_the_game_Rezir_Eruzid = 78,
    Mission78_Change_the_way_your_bathroom_looks_at_least_once = 79,
    Mission79_Win_50_coins_by_playing_Tic_Tac_Toe = 80,
    Mission80_Reach_a_score_of_14_000_in_the_game_Rezir_Eruzid = 81,
    Mission81_Complete_40_rounds_in_a_row_in_the_game_Draw_Lines = 82,
  };
  static constexpr int kBrojIdova = 83;
  enum tipNagradeZaMisije : int { Dijamanti = 0, Novcici = 1, Kesice = 2 };

  struct Zadaci {
    std::string ime_zadatka;  // progress key, and the prefix of its sub-task keys
    imeZadatka idZadatka = Mission0_Go_through_the_tutorial;
    int xmlBrojZaImeMisije = 0;  // its text in "Misije"
    bool samoJedanZadatak = false;
    bool viseIstihZadataka = false;
    bool viseRazlicitihZadataka = false;
    int brojMisijaKojeTrebaIzvrsiti = 1;
    tipNagradeZaMisije tipNagrade = Novcici;
    int kolicinaNagrade = 0;
    bool aktivnaMisija = false;  // never stored
    static constexpr auto kFields = std::make_tuple(
        ENGINE_FIELD(Zadaci, ime_zadatka), ENGINE_FIELD(Zadaci, idZadatka), ENGINE_FIELD(Zadaci, xmlBrojZaImeMisije),
        ENGINE_FIELD(Zadaci, samoJedanZadatak), ENGINE_FIELD(Zadaci, viseIstihZadataka),
        ENGINE_FIELD(Zadaci, viseRazlicitihZadataka), ENGINE_FIELD(Zadaci, brojMisijaKojeTrebaIzvrsiti),
        ENGINE_FIELD(Zadaci, tipNagrade), ENGINE_FIELD(Zadaci, kolicinaNagrade));
  };
  // One row as the missions screen shows it.
  struct ElementiMisije {
    std::string ime_zadatka;
    int xmlBroj = 0;
    bool viseZadataka = false;
    int brojMisijaKojeTrebaIzvrsiti = 1;
    int brojZavrsenihMisija = 0;
    int brojNovcica = 0;
    tipNagradeZaMisije tipNagrade = Novcici;
  };
  struct Izvestaj {
    int misija, kolicina, zadatak;
    bool operator==(const Izvestaj&) const = default;
  };

  static inline engine::InstanceSlot<MisijeGlavnaKontrola> kontrolaMisija;

  std::vector<Zadaci> spisakZadataka;
  // Every report of this launch in order, counted or not (read by the
  // driver's checks of the rooms).
  std::vector<Izvestaj> izvestaji;

  void Awake() override;
  void OnDestroy() override;

  void IspunjenZadatak(int kojaMisija2, int kolicina, int kojiZad);
  // The first row carrying the id; -1 when none does.
  int indeksMisije(int id) const;
  bool DaLiJeIspunjenaMisija(int red) const;
  bool DaLiJePokupioNagradu(int red) const;
  void SetujDaJeZadatakIspunjen(int red);
  // One step on the platform achievement the id stands for, if any.
  void IspunjenAchivement(int id);
  int UkupanBrojMisija() const { return static_cast<int>(spisakZadataka.size()); }
  void ResetujSveMisije();
  void PodesiAktivnuMisiju(int red);
  ElementiMisije VratiElementeMisije3(int red) const;
  // The achievement index behind each id, -1 for none.
  static int IndeksAchievementa(int id);
};
