#pragma once

#include "progression/puzzles/PuzzleVO.h"

#include <QDateTime>

struct AssetDescription;

/// A puzzle album: a row of pages, perhaps open only for a time.
class AlbumVO {
public:
    enum class State { Lock, Process, Finish };

    /// Throws when the entry is malformed.
    explicit AlbumVO(const Dict& entry);

    /// Also derives the album's state.
    void SetPuzzles(List<std::shared_ptr<PuzzleVO>> puzzles);
    bool IsTimeLimitAndValid() const;
    bool IsTimeLimitAndExpired() const;

    /// The bundles of the cover and of the pages.
    QString OuterAssetName() const { return "album" + QString::number(ID); }
    QString InnerAssetName() const { return OuterAssetName() + "pages"; }
    AssetDescription GetOuterAssetDescription(bool isSD) const;
    AssetDescription GetInnerAssetDescription(bool isSD) const;

    int ID;
    /// The base addresses of the bundles.
    QString OuterSDAsset;
    QString OuterHDAsset;
    QString InnerSDAsset;
    QString InnerHDAsset;
    /// The earliest date there is, where the album has no such bound.
    QDateTime StartTime;
    QDateTime EndTime;
    State CurrentState = State::Lock;
    List<std::shared_ptr<PuzzleVO>> Puzzles;
};
