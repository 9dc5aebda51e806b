#include "app/gallery/GalleryTypes.h"

#include "app/gallery/GalleryCounter.h"
#include "app/gallery/GalleryForwardLog.h"
#include "app/gallery/GalleryLink.h"
#include "app/gallery/GalleryReadout.h"
#include "platform/scene/TypeRegistry.h"

void RegisterGalleryTypes(platform::TypeRegistry& types) {
    types.Register<GalleryCounter>("GalleryCounter");
    types.Register<GalleryForwardLog>("GalleryForwardLog");
    types.Register<GalleryReadout>("GalleryReadout");
    types.Register<GalleryLink>("GalleryLink");
}
