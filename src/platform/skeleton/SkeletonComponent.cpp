/*
 * Dresses the slots and moves each track's time forward; a skin given to `SetSkin` reaches the
 * slots only at the next `SetSlotsToSetupPose`.
 */
#include "platform/skeleton/SkeletonComponent.h"

#include "platform/core/Time.h"

namespace tb {

void SkeletonComponent::Initialize(bool overwrite) {
    if (std::exchange(m_Initialized, true) && !overwrite)
        return;
    m_Skin = {};
    m_Tracks.clear();
    SetSlotsToSetupPose();
}

void SkeletonComponent::SetSlotsToSetupPose() {
    // A fresh copy drops earlier changes to the slots. A slot that the skin does not name keeps
    // its setup attachment.
    m_Slots = m_Data->setupPose;
    for (SkeletonSlot& slot : m_Slots)
        slot.attachment = m_Skin.attachments.ValueOr(slot.name, slot.attachment);
}

std::shared_ptr<TrackEntry> SkeletonComponent::SetAnimation(int track, const std::string& name, bool loop) {
    if (!m_Data->animations.Contains(name))
        throw std::out_of_range("Animation not found: " + name);
    return m_Tracks[track] = std::make_shared<TrackEntry>(name, m_Data->animations.At(name), loop);
}

void SkeletonComponent::Update() {
    for (const int track : m_Tracks.Keys()) // a completion may change the tracks
        Advance(track);
}

void SkeletonComponent::Advance(int track) {
    // Holding the pointer keeps the entry alive when `onComplete` replaces or clears its track.
    const std::shared_ptr<TrackEntry> entry = Current(track);
    if (!entry || (entry->time += Time::Delta()) < entry->duration)
        return;
    entry->time = entry->duration > 0 ? Repeat(entry->time, entry->duration) : 0;
    // The finished entry leaves before `onComplete` runs, so an animation started there on the
    // same track stays.
    if (!entry->loop)
        m_Tracks.Remove(track);
    if (entry->onComplete)
        entry->onComplete();
}

} // namespace tb
