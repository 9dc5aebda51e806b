#include "app/gallery/GalleryLink.h"

#include "platform/runtime/Engine.h"
#include "platform/system/LinkOpener.h"

void GalleryLink::Open() {
    engine().Service<platform::LinkOpener>().OpenURL(url);
}

void GalleryLink::Describe(platform::TypeBuilder<GalleryLink>& type) {
    type.Field("url", &GalleryLink::url).Method("Open", &GalleryLink::Open);
}
