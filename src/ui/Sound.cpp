/*
 * Holds the table of sound effects and hands out its rows by enum value. The rows are built with
 * their paths and priorities when the program starts, but their ids stay 0 until initSounds has
 * run. The row order must match the enum, because a lookup is a plain index. A wrong number of
 * rows does not compile: extra ones do not fit the array, and missing ones have no default
 * constructor.
 */
#include "ui/Sound.h"

#include <array>

namespace aiora {

namespace {

// By SoundEnum. The purchase jingle has three rows, so that each use of it can be stopped by itself.
std::array<Sound, kSoundCount> SOUNDS{{
    {"jee_kisu1", 100},
    {"jee_kisu2", 100},
    {"kivi_veteen1", 40},
    {"kivi_veteen2", 40},
    {"kivi_veteen3", 40},
    {"kivi_veteen4", 40},
    {"kysymys", 101},
    {"liaani1", 50},
    {"liaani2", 50},
    {"liaani4", 50},
    {"liaani5", 50},
    {"liaani6", 50},
    {"liaani7", 50},
    {"liidin_auki", 25},
    {"liidin_sulkeutuu2", 75},
    {"lintu1", 10},
    {"lintu2", 10},
    {"lintu3", 10},
    {"magneetti", 100},
    {"nappi", 90},
    {"osto", 101},
    {"osto2", 101},
    {"osto2", 101},
    {"osto2", 101},
    {"osto3", 101},
    {"pelaaja_veteen", 101},
    {"pisteet", 101},
    {"tuplaus", 101},
    {"venyy", 10},
    {"viistaa_vetta", 50},
    {"coin", 10},
    {"cut", 90},
    {"salama1", 55},
    {"salama2", 55},
    {"kassakone", 55},
    {"menu_tik", 55},
    {"rocket_big_explo", 103},
    {"rocket_medium_explo", 104},
    {"rocket_small_explo", 105},
    {"rocket_big_suihku", 106},
    {"rocket_medium_suihku", 107},
    {"rocket_small_suihku", 108},
    {"koysi_narisee", 30},
    {"meteoriitti_kaukana", 75},
    {"meteoriitti_kaukana_02", 75},
    {"meteoriitti_osuu_01", 100},
    {"meteoriitti_osuu_02", 100},
    {"meteoriitti_osuu_03", 100},
    {"ufo", 70},
    {"mies/jee1", 70},
    {"mies/jee2", 70},
    {"mies/jee3", 70},
    {"mies/bonus2", 70},
    {"mies/bonus3", 70},
    {"mies/bonus4", 70},
    {"mies/swing_bonus1", 60},
    {"mies/swing_bonus2", 60},
    {"mies/hai_01", 50},
    {"mies/hihii_01", 50},
    {"mies/jap_01", 50},
    {"mies/jei_01", 50},
    {"mies/jei_02", 50},
    {"mies/jes_01", 50},
    {"mies/jou_01", 50},
    {"mies/jou_02", 50},
    {"mies/jou_03", 50},
    {"mies/juhuu_01", 50},
    {"mies/juhuu_02", 50},
    {"mies/juuwap_01", 50},
    {"mies/nou_01", 50},
    {"mies/nou_02", 50},
    {"mies/tahaa", 50},
    {"mies/wuhuu_01", 50},
    {"mies/wuhuu_02", 50},
    {"mies/zuuwap_01", 50},
    {"nainen/hah_tytto_01", 60},
    {"nainen/hah_tytto_02", 60},
    {"nainen/hah_tytto_03", 60},
    {"nainen/hah_tytto_04", 60},
    {"nainen/heh_tytto_01", 60},
    {"nainen/heh_tytto_02", 60},
    {"nainen/heh_tytto_03", 60},
    {"nainen/jee_tytto_01", 60},
    {"nainen/jee_tytto_02", 60},
    {"nainen/jes_tytto_01", 60},
    {"nainen/jes_tytto_02", 60},
    {"nainen/jes_tytto_03", 60},
    {"nainen/jih_tytto_01", 60},
    {"nainen/jih_tytto_02", 60},
    {"nainen/juh_tytto_01", 60},
    {"nainen/juh_tytto_02", 60},
    {"nainen/tad_tytto_01", 60},
    {"nainen/tad_tytto_02", 60},
    {"nainen/vau_tytto_01", 60},
    {"nainen/vau_tytto_02", 60},
}};

}  // namespace

// The name may contain a folder: "mies/jee1" becomes "sounds/mies/jee1.ogg". The extension is
// added here and must not be in the table.
Sound::Sound(std::string_view name, int priority) : path("sounds/" + std::string(name) + ".ogg"), priority(priority) {}

const Sound& getSound(SoundEnum sound) {
    // The index is not checked, so the value must lie from 0 up to, but not including,
    // kSoundCount. The reference points into the table and stays valid while the program runs.
    return SOUNDS[sound];
}

void initSounds() {
    // The id equals the row's index. It is what tells the three "osto2" rows apart, which share
    // path and priority: they get 21, 22 and 23. Running this again writes the same values.
    for (int id = 0; id < kSoundCount; ++id) SOUNDS[id].id = id;
}

}  // namespace aiora
