#pragma once

#include "engine/audio/sound_clip.h"

namespace nightjar {

/// The sound table: for each place in the game that makes a sound, its clips and how they are played.
class AudioPack : public Asset {
public:
    enum class AudioPlace {
        None = -1,
        Music,
        Alert,
        Run,
        Steps,
        Player_Hit,
        Player_Death,
        Enemy_Spot,
        Enemy_Hit,
        Enemy_Death,
        Projector_On,
        Power_Down,
        Money_Pickup,
        Unlock_Door,
        Button_Click,
        Shoot_Pistol,
        Shoot_Rifle,
        Shoot_Shotgun,
        Shoot_Kunai,
        Strike_Sword,
        Shoot_Enemy,
        Shoot_Turret,
        Destr_Flower,
        Destr_Bookshelf,
        Destr_Window,
        Destr_Wall,
        Explosion,
        Lift_In,
        Lift_Out,
        VO_DoubleKill,
        VO_TripleKill,
        VO_Rampage,
        UI_FadeIn,
        UI_FadeOut,
        UI_Button_Click,
        UI_Equip_Appear,
        UI_Equip_Select,
        UI_Popup_Apear,
        UI_Contract_Done,
        UI_Result_MoneyFall,
        UI_Target_Eliminated,
        Key_Pickup,
        UI_Player_Died,
        Boss_Shotgun,
        Shoot_Revolver,
        ExplosionGrenadeBoss,
        UI_Roll,
        Enemy_GemDeath,
        Shoot_laser,
        Strike_lightsaber,
        UI_Hero_Card_Appear,
        UI_Boss_Chest_Open,
        Load_bow,
        Shoot_bow,
        Lightsaber_Force,
        TwoKatanas_Blink,
        MP5_Electrify,
    };

    /// One row. Each play picks a clip, a volume and a pitch at random.
    struct AudioElement {
        static void Describe(Type<AudioElement>& type);

        bool Muted() const { return mutedFromSolo || mute; }

        AudioPlace place = AudioPlace::None;
        List<Ref<SoundClip>> clips;
        int priority = 1;  // takes an emitter from a sound of this priority or a lower one
        float volumeMin = 1;
        float volumeMax = 1;
        float pitchMin = 1;
        float pitchMax = 1;
        bool solo = false;  // for tuning: while any row has it, the others are silent
        bool mute = false;
        bool mutedFromSolo = false;
    };

    /// Works out which rows a solo silences.
    void Init();
    /// The first row for `place`, or null.
    const AudioElement* GetElement(AudioPlace place) const;

    static void Describe(Type<AudioPack>& type);

private:
    List<AudioElement> sounds;
};

using AudioPlace = AudioPack::AudioPlace;

}  // namespace nightjar
