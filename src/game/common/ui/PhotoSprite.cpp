/*
 * Finds a photo's sprite by one name in two places: the atlas is asked first, and only a miss
 * leads to a download.
 */
#include "game/common/ui/PhotoSprite.h"

#include "core/Log.h"
#include "game/framework/assets/ResourceStorage.h"

namespace hollyfen {

// Both arguments come by value, because the name is still needed after the coroutine has waited
// for the download.
Task<Sprite> LoadPhotoSprite(SpriteAtlas atlas, std::string name) {
    if (const Sprite packaged = atlas.Find(name)) {
        co_return packaged;
    }
    Log::Info("[GirlPhoto][Init]imageAlias: {}", name);
    const Sprite downloaded = co_await ResourceStorage::PreloadByNameOrLabelAsync<Sprite>(name);
    if (!downloaded) {
        Log::Error("[GirlPhoto][Init] Error: Failed to load sprite name : {}!", name);
    }
    co_return downloaded;
}

}  // namespace hollyfen
