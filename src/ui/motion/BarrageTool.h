#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Behaviour.h"

class Label;

/// One message of the ticker.
struct BarrageData {
    BarrageData(QString id, QString msg) : ID(std::move(id)), Msg(std::move(msg)) {}
    explicit BarrageData(const Dict& entry) : ID(entry.get("id").text()), Msg(entry.get("msg").text()) {}

    QString ID;
    QString Msg;
};

/// One moving text of the ticker.
class BarrageItem : public Behaviour {
    Q_OBJECT

public:
    /// The first understands tags, the second does not.
    WIRED_OPTIONAL(Label*, m_TextMesh);
    WIRED_OPTIONAL(Label*, m_Text);

    void Init(const BarrageData& data) { SetText(data.Msg); }
    void SetText(const QString& text);
};

/// A ticker: its messages cross its object from right to left, one after another, over and over.
class BarrageTool : public Behaviour {
    Q_OBJECT

public:
    /// Carries a `BarrageItem`.
    WIRED(Template, m_ObjectTemplate);
    /// Units to a character, for an item without a width.
    WIRED(float, byteWidth) = 20;
    /// Seconds for a point to cross the strip.
    WIRED(float, duration) = 10;

    Q_INVOKABLE void Add(const QString& text) { Add(BarrageData({}, text)); }
    void Add(const BarrageData& data);
    /// Sends the next message on its way.
    void Check();
    /// Forgets the messages; those on their way run out.
    void Clear();

private:
    void onDisable() override { m_next.cancel(); }
    void onEnable() override { Check(); }
    Task PlayAnimate(Ref<BarrageItem> text, BarrageData data);

    List<Ref<BarrageItem>> m_barrageItemQueue;
    List<BarrageData> _barrageDataPool;
    int currentIndex = 0;
    TaskHandle m_launch;
    Timer m_next;
};
