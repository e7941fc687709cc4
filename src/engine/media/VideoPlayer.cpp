/*
 * Drives one shared picture through the life of a clip. A request to prepare is only noted; the
 * next frame starts the opening, later frames poll it until it ends, and from then on a playing
 * clip moves on by the frame's time. While nothing is prepared the length is 0, which holds the
 * time at 0 too.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPicture.h"
#include "platform/Paths.h"

namespace Engine {

VideoPlayer::VideoPlayer() : _picture(std::make_shared<VideoPicture>()) {}

void VideoPlayer::SetClip(std::string path) {
    Stop();
    _picture->Close();
    _opening = false;
    _clip = std::move(path);
}

bool VideoPlayer::IsPrepared() const {
    return _picture->Animation() != nullptr;
}

Vec2 VideoPlayer::Size() const {
    return IsPrepared() ? Vec2(_picture->Animation()->Size()) : Vec2(0);
}

double VideoPlayer::Length() const {
    return IsPrepared() ? _picture->Animation()->Seconds() : 0;
}

std::shared_ptr<TextureSource> VideoPlayer::GetTexture() const {
    return _picture;
}

void VideoPlayer::Play() {
    Prepare();
    if (_time >= Length()) SetTime(0);
    _state = State::Playing;
}

void VideoPlayer::Pause() {
    _state = State::Paused;
}

void VideoPlayer::Stop() {
    _state = State::Stopped;
    SetTime(0);
}

void VideoPlayer::SetTime(double seconds) {
    _time = std::clamp(seconds, 0.0, Length());
    _picture->SetTime(_time);
}

void VideoPlayer::OnFrame() {
    _picture->ReleaseIfUnseen();
    if (_opening) {
        FinishOpening();
    } else if (std::exchange(_preparing, false)) {
        _picture->Open(Platform::BakedFolder() + "/" + _clip + ".webp");
        _opening = true;
    } else if (IsPlaying() && Length() > 0) {
        Advance();
    }
}

void VideoPlayer::OnDestroy() {
    _picture->Close();
}

void VideoPlayer::FinishOpening() {
    if (_picture->IsOpening()) return;
    _opening = false;
    Guarded("Opening " + _clip, [this] { _picture->FinishOpening(); });
    // `Play` may have set the state to playing before the clip was open, so a failure has to undo
    // that. The event comes last, so that its listeners see the final state.
    if (!IsPrepared()) Stop();
    OnPrepareCompleted.Raise(*this);
}

void VideoPlayer::Advance() {
    const double time = _time + Time::Delta() * _speed;
    // With a length of 10 s, a step from 9.9 to 10.1 goes to 0.1 when looping and is otherwise
    // clamped to 10.
    SetTime(_loop ? std::fmod(time, Length()) : time);
    if (time < Length()) return;
    // Sets the state directly, because `Stop` would also rewind to 0 and lose the last picture.
    if (!_loop) _state = State::Stopped;
    OnLoopPointReached.Raise(*this);
}

}  // namespace Engine
