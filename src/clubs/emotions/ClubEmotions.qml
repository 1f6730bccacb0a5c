import QtQuick
import Vantry

// The emotions that the chat offers and shows. A priority orders each within the free or the priced ones, which the
// club server's prices decide.
ClubChatEmotions {
    readonly property list<QtObject> entries: [
        ClubChatEmotionEntry { emotionId: "1"; name: "smile"; priority: 1; obj: Component { EmotionFace { pages: ["emotions/smile_1", "emotions/smile_1", "emotions/smile_1", "emotions/smile_2"]; interval: 0.35 } } },
        ClubChatEmotionEntry { emotionId: "2"; name: "laugh"; priority: 2; obj: Component { EmotionFace { pages: ["emotions/laugh_1", "emotions/laugh_2"]; interval: 0.25 } } },
        ClubChatEmotionEntry { emotionId: "3"; name: "love"; priority: 3; obj: Component { EmotionFace { pages: ["emotions/love_1", "emotions/love_2"]; interval: 0.4 } } },
        ClubChatEmotionEntry { emotionId: "4"; name: "wink"; priority: 4; obj: Component { EmotionFace { pages: ["emotions/wink_1", "emotions/wink_1", "emotions/wink_2"]; interval: 0.4 } } },
        ClubChatEmotionEntry { emotionId: "5"; name: "wow"; priority: 5; obj: Component { EmotionFace { pages: ["emotions/wow_1", "emotions/wow_2"]; interval: 0.45 } } },
        ClubChatEmotionEntry { emotionId: "6"; name: "sad"; priority: 6; obj: Component { EmotionFace { pages: ["emotions/sad_1", "emotions/sad_2", "emotions/sad_3"]; interval: 0.35 } } },
        ClubChatEmotionEntry { emotionId: "7"; name: "cool"; priority: 1; obj: Component { EmotionFace { pages: ["emotions/cool_1", "emotions/cool_2", "emotions/cool_3", "emotions/cool_4", "emotions/cool_4", "emotions/cool_4"]; interval: 0.15 } } },
        ClubChatEmotionEntry { emotionId: "8"; name: "party"; priority: 2; obj: Component { EmotionFace { pages: ["emotions/party_1", "emotions/party_2", "emotions/party_3"]; interval: 0.25 } } },
        ClubChatEmotionEntry { emotionId: "9"; name: "angry"; priority: 3; obj: Component { EmotionFace { pages: ["emotions/angry_1", "emotions/angry_2"]; interval: 0.2 } } },
        ClubChatEmotionEntry { emotionId: "10"; name: "kiss"; priority: 4; obj: Component { EmotionFace { pages: ["emotions/kiss_1", "emotions/kiss_2", "emotions/kiss_3"]; interval: 0.3 } } },
        ClubChatEmotionEntry { emotionId: "11"; name: "lucky"; priority: 5; obj: Component { EmotionFace { pages: ["emotions/lucky_1", "emotions/lucky_2"]; interval: 0.3 } } },
        ClubChatEmotionEntry { emotionId: "12"; name: "champion"; priority: 6; obj: Component { EmotionFace { pages: ["emotions/champion_1", "emotions/champion_2", "emotions/champion_3"]; interval: 0.3 } } }
    ]

    emotionData: Array.from(entries)
}
