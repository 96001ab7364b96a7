#pragma once

// The home screen with every part its code touches and none of the art: each reference the screen requires is bound
// to the bare widget it needs. Its tests look at the parts under "interface/main".
inline constexpr const char* kHomeScene = R"({
  "children": {
    "camera": {"Camera": {"height": 10}},
    "hero": {"SkeletonAnimation": {"rig": "hero", "skins": ["1", "gun_1"], "clip": "idle", "loop": true}},
    "interface": {
      "Canvas": {},
      "MainScene": {"m_maskObject": "mask", "m_mask": "mask", "m_blockInput": "block", "m_mainPanel": "main",
                    "m_objComplete": "main/complete", "m_objFail": "main/fail", "m_buttonPlay": "main/play",
                    "m_noInternet": "offline", "m_noVideoAds": "main/notice", "m_textCoin": "main/coins",
                    "m_textHeart": "main/hearts", "m_textLevel": "main/level/text", "m_playerName": "main/name",
                    "m_avatar": "main/avatar", "m_player": "hero",
                    "m_coinCompletePos": "main/complete/start", "m_coinCompleteHolder": "main/complete/holder",
                    "m_coinCompleteFinishPos": "main/coins", "m_bonusHeart": "bonus-heart", "m_bonusCoin": "bonus-coin",
                    "m_bonusWeaponPuzzle": "bonus-weapon", "m_layerEffect": "effects", "m_effectWin": "main/complete/rays",
                    "m_buttonWeapon": "main/weapon", "m_buttonChallenge": "main/challenge",
                    "m_iconChallenge": "main/challenge", "m_buttonDecor": "main/decor", "m_trySkinUi": "try-skin",
                    "m_levelProgress": "main/progress", "m_levelUI": "main/progress",
                    "m_spriteLevels": ["ui/icons/star", "ui/icons/gem", "ui/icons/star-empty"],
                    "m_buttonChest": "main/chest", "m_textTimeLuckySpin": "main/spin/caption",
                    "m_buttonLuckySpin": "main/spin", "m_buttonShop": "main/shop",
                    "m_bossAvatar": "main/progress/boss/avatar", "m_objectKeys": "main/keys",
                    "m_spriteKeys": ["ui/icons/treasure-key", "ui/icons/treasure-key-empty"],
                    "m_bgTutorial": "tutorial", "m_handTutorial": "tutorial/hand"},
      "children": {
        "main": {"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "children": {
          "coins": {"Rect": {"anchored": [-700, 450], "size": [200, 80]}, "Label": {}},
          "hearts": {"Rect": {"anchored": [-400, 450], "size": [200, 80]}, "Label": {}},
          "level": {"Rect": {"anchored": [0, 450]}, "children": {"text": {"Rect": {}, "Label": {}}}},
          "name": {"Rect": {}, "Label": {}},
          "avatar": {"Rect": {}, "Image": {}},
          "play": {"Rect": {"anchored": [0, -400], "size": [400, 150]}, "Image": {}, "Button": {"onClick": "PlayOnclick"},
                   "children": {
            "board-avatar-boss": {"active": false, "Rect": {}, "children": {
              "boder": {"Rect": {}, "children": {"avatar": {"Rect": {}, "Image": {}}}}}}}},
          "complete": {"active": false, "Rect": {}, "children": {
            "panel": {"Rect": {}, "children": {
              "level-reward": {"Rect": {}, "children": {"text-level-value": {"Rect": {}, "Label": {}}}},
              "button-x2-reward": {"active": false, "Rect": {}, "children": {"hand": {"Rect": {}}}},
              "button-x2-reward-ads": {"active": false, "Rect": {}},
              "text-nothanks": {"active": false, "Rect": {}}}},
            "rays": {"active": false, "Rect": {}},
            "start": {"Rect": {"anchored": [300, 0]}},
            "holder": {"Rect": {"size": [300, 100]}, "children": {"coin": {"active": false, "Rect": {}, "Image": {}}}}}},
          "fail": {"active": false, "Rect": {}},
          "notice": {"active": false, "Rect": {}, "children": {"text": {"Rect": {}, "Label": {}}}},
          "weapon": {"Rect": {}, "children": {"noti": {"active": false, "Rect": {}}}},
          "shop": {"Rect": {}, "children": {"noti": {"active": false, "Rect": {}}}},
          "challenge": {"Rect": {}, "children": {"noti": {"active": false, "Rect": {}}}},
          "decor": {"Rect": {}},
          "chest": {"Rect": {}, "children": {"text": {"Rect": {}, "Label": {}}, "noti": {"active": false, "Rect": {}}}},
          "spin": {"Rect": {}, "children": {"caption": {"Rect": {}, "Label": {}}, "noti": {"active": false, "Rect": {}}}},
          "keys": {"Rect": {}, "children": {"a": {"Rect": {}, "Image": {}}, "b": {"Rect": {}, "Image": {}},
                                           "c": {"Rect": {}, "Image": {}}}},
          "progress": {"Rect": {"size": [10, 80]}, "LayoutGroup": {"fit": true},
                       "LevelUI": {"m_sizeFitter": "nodes", "m_horizontal": "nodes", "m_nodes": "nodes"},
                       "children": {
            "nodes": {"Rect": {"size": [0, 60]}, "LayoutGroup": {"spacing": 10, "fit": true}, "children": {
              "node-normal": {"active": false, "Rect": {"size": [60, 60]}, "Image": {},
                              "ClipPlayer": {"enabled": false}},
              "node-bonus": {"active": false, "Rect": {"size": [60, 60]}, "ClipPlayer": {"enabled": false},
                             "children": {"bg": {"Rect": {}, "Image": {}}}},
              "node-skin": {"active": false, "Rect": {"size": [60, 60]}, "ClipPlayer": {"enabled": false},
                            "children": {"bg": {"Rect": {}, "Image": {}}}}}},
            "boss": {"Rect": {"size": [96, 96]}, "children": {"avatar": {"Rect": {}, "Image": {}}}}}}}},
        "block": {"active": false, "Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}},
        "offline": {"active": false, "Rect": {}},
        "try-skin": {"active": false, "Rect": {}},
        "bonus-heart": {"active": false, "Rect": {}, "children": {"icon": {"Rect": {}, "Image": {}},
                                                                   "text-heart-value": {"Rect": {}, "Label": {}}}},
        "bonus-coin": {"active": false, "Rect": {}, "children": {"icon": {"Rect": {}, "Image": {}},
                                                                  "text-coin-value": {"Rect": {}, "Label": {}}}},
        "bonus-weapon": {"active": false, "Rect": {}, "children": {"icon": {"active": false, "Rect": {}, "Image": {}}}},
        "effects": {"Rect": {}},
        "tutorial": {"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "Image": {"color": "#00000000", "raycastTarget": false},
                     "children": {"hand": {"active": false, "Rect": {}}}},
        "mask": {"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "Cover": {"radius": 1600},
                 "children": {"fade": {"Rect": {}}}}
      }
    }
  }
})";
