/*
 * Runs the entrance and exit of a won hero as two timed routines over one shared background
 * choice. InitAndAppear picks the background by rarity, resets all the pieces and starts Appear;
 * Hide starts HideHeroBG, which a caller may also await itself. Both routines start tweens and
 * then wait for less time than these take, so the steps overlap. The scene light and the stage's
 * own light are swapped on the way in and swapped back on the way out.
 */
#include "meta_screens/boss_reward/ui_reward_hero_background.h"

#include "engine/base/enum_names.h"
#include "engine/base/fault.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "levels/progression/level_manager.h"
#include "publisher/publishers.h"
#include "services/palettes/scheme_swapper.h"
#include "ui/wallet/ui_currency_node2.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(UIRewardHeroBackground);

namespace {

constexpr float kBackgroundInSeconds = 0.2f;
constexpr float kBeforeLight = 0.1f;
constexpr float kTextInSeconds = 0.3f;
constexpr float kTextFrom = 0.6f;
constexpr float kBetweenTexts = 0.1f;

// Fades on the way out end at this alpha, not at 0; the object is switched off when its tween
// completes.
constexpr float kFadedAlpha = 0.3f;
constexpr float kTextShrinkTo = 0.3f;
constexpr float kTextOutSeconds = 0.3f;
constexpr float kBetweenOuts = 0.2f;
constexpr float kBackgroundOutSeconds = 0.2f;
constexpr float kBeforeWallet = 0.1f;

// Only the scale gets a starting value here. The alpha rises from the 0 that Reset has set, so
// Reset must run before this.
void AppearText(Text& text)
{
    text.GetObject().SetActive(true);
    text.TweenAlpha(1, kTextInSeconds);
    text.GetTransform().SetLocalScale(kTextFrom);
    text.GetTransform().TweenScale(1, kTextInSeconds).SetEase(Ease::InElastic);
}

void HideText(const Ref<Text>& text)
{
    text->TweenAlpha(kFadedAlpha, kTextOutSeconds);
    // The lambda copies the reference, so it holds the text itself until the tween ends.
    text->GetTransform().TweenScale(kTextShrinkTo, kTextOutSeconds).SetEase(Ease::InBack).OnComplete([text] {
        text->GetObject().SetActive(false);
    });
}

}  // namespace

void UIRewardHeroBackground::HeroBG::Describe(Type<HeroBG>& type)
{
    type.Field("type", &HeroBG::type);
    type.Field("backGround", &HeroBG::backGround).Required();
}

void UIRewardHeroBackground::Describe(Type<UIRewardHeroBackground>& type)
{
    type.Field("heroFx", &UIRewardHeroBackground::heroFx).Required();
    type.Field("title", &UIRewardHeroBackground::title).Required();
    type.Field("heroName", &UIRewardHeroBackground::heroName).Required();
    type.Field("backGrounds", &UIRewardHeroBackground::backGrounds);
    type.Field("schemeSwapper", &UIRewardHeroBackground::schemeSwapper);
    type.Field("uiLight", &UIRewardHeroBackground::uiLight);
    type.Field("moneyNode", &UIRewardHeroBackground::moneyNode);
}

// The first background with the hero's rarity wins. The search comes before Reset and Appear, so a
// missing rarity throws while the stage is still untouched except for the name text.
void UIRewardHeroBackground::InitAndAppear(const HeroSO& hero)
{
    heroName->SetText(hero.HeroName());
    const HeroBG* found = nullptr;
    for (const HeroBG& background : backGrounds) {
        if (background.type == hero.Rarity()) {
            found = &background;
            break;
        }
    }
    if (!found) {
        throw Fault(fmt::format("No background was founded with rarity type {0}", NameOf(hero.Rarity())));
    }
    // Reset and both routines read currentBG, so it has to be set before they run.
    currentBG = *found;
    Reset();
    StartRoutine(Appear());

    // With no LevelManager the event reports level 0.
    const Ref<LevelManager> levels = LevelManager::Instance();
    Publishers::B().Event("self_hero", {
                                           {"skinID", hero.HeroID()},
                                           {"herolevel", "1"},
                                           {"level", ToText(levels ? levels->GetLevelLinearIndex() : 0)},
                                       });
}

// Undoes what an earlier exit left behind: HideText leaves texts at alpha 0.3 and scale 0.3. Every
// background is switched off, but only the chosen one needs alpha 0, as it alone fades in.
void UIRewardHeroBackground::Reset()
{
    for (const Ref<Text>& text : {title, heroName}) {
        text->GetObject().SetActive(false);
        text->SetColor(Color::White.WithAlpha(0));
        text->GetTransform().SetLocalScale(1);
    }
    for (const HeroBG& background : backGrounds) {
        background.backGround->GetObject().SetActive(false);
    }
    currentBG.backGround->SetAlpha(0);
}

// The two lights are opposites: true lights the scene, false the stage. A missing swapper, scene
// light or uiLight is skipped.
void UIRewardHeroBackground::SetSceneLight(bool scene) const
{
    const Ref<SchemeSwapper> swapper = schemeSwapper ? schemeSwapper : SchemeSwapper::Instance();
    if (swapper && swapper->MyLight()) {
        swapper->MyLight()->SetEnabled(scene);
    }
    if (uiLight) {
        uiLight->SetEnabled(!scene);
    }
}

// The background starts at 0 s, the light, sparkles and title at 0.1 s and the name at 0.2 s. The
// routine then returns, while the name is still growing until 0.5 s.
Routine UIRewardHeroBackground::Appear()
{
    if (moneyNode) {
        moneyNode->Fade();
    }
    currentBG.backGround->GetObject().SetActive(true);
    currentBG.backGround->TweenAlpha(1, kBackgroundInSeconds);
    co_await Seconds(kBeforeLight);
    SetSceneLight(false);
    heroFx->GetObject().SetActive(true);
    heroFx->Play();
    AppearText(*title);
    co_await Seconds(kBetweenTexts);
    AppearText(*heroName);
}

void UIRewardHeroBackground::Hide()
{
    StartRoutine(HideHeroBG());
}

// The title leaves at 0 s, the name and sparkles at 0.2 s, the light and background at 0.4 s, and
// the wallet returns at 0.5 s.
Routine UIRewardHeroBackground::HideHeroBG()
{
    HideText(title);
    co_await Seconds(kBetweenOuts);
    HideText(heroName);
    heroFx->Stop();
    co_await Seconds(kBetweenOuts);
    SetSceneLight(true);
    // The copy ties the callback to this background, even if currentBG changes before the fade
    // ends. It is null when no hero has been staged yet.
    const Ref<CanvasGroup> background = currentBG.backGround;
    if (background) {
        background->TweenAlpha(kFadedAlpha, kBackgroundOutSeconds).OnComplete([background] {
            background->GetObject().SetActive(false);
        });
    }
    // The wallet slides back in while the background is still fading.
    co_await Seconds(kBeforeWallet);
    if (moneyNode) {
        moneyNode->GetObject().SetActive(true);
        moneyNode->Appear();
    }
}

}  // namespace nightjar
