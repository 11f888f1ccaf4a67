/*
 * Turns the computed samples into audio sources and hands them to the components that play them.
 * BuildSounds makes one "Sounds" object that carries the manager and a source for each effect and
 * for the music. AddCounterSounds gives a counter its own scan and payment sources. Volumes and
 * the random pitch range come from the tuning file.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "presentation/audio/SFXInstance.h"
#include "presentation/audio/SFXManager.h"

namespace tb {
namespace {

AssetNode Tuning() { return Assets::Load("tuning/sound.json"); }

AudioSource& AddEffect(Object& object, std::string name, std::vector<float> (*samples)()) {
    // The rate must be the one the samples were computed at, or the clip plays at the wrong speed
    // and pitch.
    auto& source = object.Add<AudioSource>(MakeAudioClip(std::move(name), Effects::kSampleRate, samples));
    // All effects share one volume, as the balance between them is already in their samples.
    source.SetVolume(Tuning()["effectsVolume"].Float(0, 1));
    return source;
}

AudioSource& AddMusic(Object& object) {
    auto& source = object.Add<AudioSource>(MakeAudioClip("Music", Music::kSampleRate, Music::StoreLoop));
    // Looping is seamless because StoreLoop wraps its last notes round to the beginning.
    source.m_Loop = true;
    source.SetVolume(Tuning()["musicVolume"].Float(0, 1));
    return source;
}

} // namespace

void BuildSounds() {
    Object& root = Object::Create("Sounds");
    auto& sounds = root.Add<SFXManager>();
    const AssetNode pitch = Tuning()["randomPitch"];
    sounds.m_RandomPitchRange = pitch.Vec2();
    // Equal ends are accepted and leave no variation. A range starting at zero or below is
    // rejected.
    pitch.Require(pitch.Vec2().x > 0 && pitch.Vec2().x <= pitch.Vec2().y, "must be a range above 0");

    sounds.m_DroppingBoxSFX = AddEffect(root, "Drop Box", Effects::DropBox);
    sounds.m_CoinSFX = AddEffect(root, "Coin", Effects::Coin);
    sounds.m_MoneyPaperSFX = AddEffect(root, "Banknote", Effects::Banknote);
    sounds.m_CashRegisterOpen = AddEffect(root, "Open Drawer", Effects::OpenDrawer);
    sounds.m_CashRegisterClose = AddEffect(root, "Close Drawer", Effects::CloseDrawer);
    sounds.m_PickingUpBox = AddEffect(root, "Pick Up Box", Effects::PickUpBox);
    sounds.m_ScanningProduct = AddEffect(root, "Scan", Effects::Scan);
    sounds.m_Checkout = AddEffect(root, "Payment", Effects::Payment);
    sounds.m_PlacingProduct = AddEffect(root, "Place Product", Effects::PlaceProduct);
    sounds.m_MouseClick = AddEffect(root, "Click", Effects::Click);
    sounds.m_CheckoutWarning = AddEffect(root, "Service Bell", Effects::ServiceBell);
    sounds.m_SwitchOn = AddEffect(root, "Switch On", Effects::SwitchOn);
    sounds.m_SwitchOff = AddEffect(root, "Switch Off", Effects::SwitchOff);
    sounds.bgMusic = AddMusic(root);
}

SFXInstance& AddCounterSounds(Object& counter) {
    auto& sounds = counter.Add<SFXInstance>();
    sounds.m_ScanningProduct = AddEffect(counter, "Scan", Effects::Scan);
    sounds.m_Checkout = AddEffect(counter, "Payment", Effects::Payment);
    // Positional sources are heard from the counter; the ones BuildSounds makes are not set so.
    sounds.m_ScanningProduct->m_Positional = true;
    sounds.m_Checkout->m_Positional = true;
    return sounds;
}

} // namespace tb
