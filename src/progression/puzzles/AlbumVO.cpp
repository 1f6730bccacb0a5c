/*
 * Builds an album from its entry, derives its state from its pages and describes the bundles to
 * fetch for it. A new album stays locked and without pages until SetPuzzles is called. The time
 * checks work on the bounds that the constructor read, and the asset methods pair a base address
 * with a bundle name of the same quality.
 */
#include "progression/puzzles/AlbumVO.h"

#include "core/assets/AssetDescription.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "engine/base/Error.h"
#include "engine/time/Time.h"

namespace {

QDateTime boundOf(const Value& text)
{
    if (text.isNull())
        return Utils::MinDate();
    const auto time = DateText::parseUtc(text.text());
    if (!time)
        throw Error("not a date: " + text.text());
    return Time::toLocal(*time);
}

// The base address must end in a slash, since the platform's name is joined straight to it. The
// cover of album 7 in SD gets the name "album7.sd".
AssetDescription bundleAt(const QString& baseAddress, const QString& bundleName, bool isSD)
{
    const QString name = bundleName + (isSD ? ".sd" : ".hd");
    return {.Name = name, .URL = baseAddress + nameOf(Storage::Platform()) + '/' + name};
}

} // namespace

AlbumVO::AlbumVO(const Dict& entry)
    : ID(entry["id"].toInt()), OuterSDAsset(entry["asset_outter_mobile_sd"].text()),
      OuterHDAsset(entry["asset_outter_mobile_hd"].text()), InnerSDAsset(entry["asset_inner_mobile_sd"].text()),
      InnerHDAsset(entry["asset_inner_mobile_hd"].text()), StartTime(boundOf(entry["start_time"])),
      EndTime(boundOf(entry["end_time"]))
{
}

void AlbumVO::SetPuzzles(List<std::shared_ptr<PuzzleVO>> puzzles)
{
    using enum PuzzleVO::States;
    Puzzles = std::move(puzzles);
    if (Puzzles.empty())
        return;
    // A page in progress decides first; only without one do the first and last pages tell a locked
    // album from a finished one.
    if (Puzzles.firstWhere([](const auto& puzzle) { return puzzle->State == Current; }))
        CurrentState = State::Process;
    else if (Puzzles.front()->State != Complete)
        CurrentState = State::Lock;
    else if (Puzzles.back()->State == Complete)
        CurrentState = State::Finish;
}

bool AlbumVO::IsTimeLimitAndValid() const
{
    return StartTime <= Time::utcNow() && Time::utcNow() < EndTime;
}

bool AlbumVO::IsTimeLimitAndExpired() const
{
    // An album with neither bound has two equal dates, so it does not count as expired.
    return StartTime < EndTime && EndTime < Time::utcNow();
}

AssetDescription AlbumVO::GetOuterAssetDescription(bool isSD) const
{
    return bundleAt(isSD ? OuterSDAsset : OuterHDAsset, OuterAssetName(), isSD);
}

AssetDescription AlbumVO::GetInnerAssetDescription(bool isSD) const
{
    return bundleAt(isSD ? InnerSDAsset : InnerHDAsset, InnerAssetName(), isSD);
}
