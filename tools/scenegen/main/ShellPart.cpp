#include "main/ShellPart.h"

namespace scenegen {

namespace {

// A sign's picture has the proportions of the tray's (356 x 146), which the platform's ads come in.
constexpr float kPosterAspect = 356.f / 146.f;
constexpr float kFrame = 0.08f;
// Traffic control sites keep the grass at their lower right free: there the sign stands, in world units
// from the site's centre.
constexpr float kSignX = 3.6f;
constexpr float kSignY = -2.55f;
constexpr float kSignWidth = 2.2f;
constexpr const char* kRoadSideAd = "4004";
// The pictures shown until the platform's come: on the board, and large in the ad window.
constexpr const char* kRoadSideDefault = "Brelvox/DefaultTrayAd";
constexpr const char* kRoadSideDefaultLarge = "Brelvox/DefaultLargeAd";

Node Quad(const std::string& name, float width, float height, Json renderer) {
    Node quad(name);
    quad.With(Component("MeshFilter", {{"primitive", "Quad"}, {"primitiveSize", Vec(width, height, 1)}}))
        .With(std::move(renderer));
    return quad;
}

}  // namespace

Node ShellOverlay() {
    return Node::Placing("Prefabs/Brelvox/BrelvoxShell", "BrelvoxShell");
}

Json ShellRunFollower(const std::string& gamePath) {
    return Component("ShellOverRun", {{"game", gamePath}, {"debrief", "/DebriefCanvas/Debrief"}});
}

std::optional<Node> InSceneAd(const content::Minigame& game, const std::string& rootPath) {
    if (game.sceneType != SceneType::TRAFFIC_CONTROL) return std::nullopt;
    return SponsorSign(rootPath, kRoadSideAd, kSignX, kSignY, kSignWidth, kRoadSideDefault,
                       kRoadSideDefaultLarge);
}

Node SponsorSign(const std::string& parentPath, const std::string& adId, float x, float y, float width,
                 const std::string& defaultImage, const std::string& defaultLargeImage) {
    const float height = width / kPosterAspect;
    const std::string board = parentPath + "/SponsorSign/Board";
    Node sign("SponsorSign");
    sign.At(x, y).With(Component("AdPlacementSearch"));
    // Two posts into the ground below the board.
    for (const float side : {-1.f, 1.f}) {
        sign.Add(Quad(side < 0 ? "PostLeft" : "PostRight", kFrame * 1.5f, height,
                      Component("MeshRenderer",
                                {{"shader", "Unlit/Color"}, {"color", "#4a4f57"}, {"sortingOrder", 4}}))
                     .At(side * width * 0.35f, -height * 0.75f, 0.02f));
    }
    sign.Add(Quad("Frame", width + 2 * kFrame, height + 2 * kFrame,
                  Component("MeshRenderer",
                            {{"shader", "Unlit/Color"}, {"color", "#14325c"}, {"sortingOrder", 5}}))
                 .At(0, 0, 0.01f));
    Node picture = Quad(
        "Board", width, height,
        Component("MeshRenderer", {{"shader", "Unlit/Texture"}, {"color", "#ffffff"}, {"sortingOrder", 6}}));
    picture.With(Component("BoxCollider", {{"size", Vec(width, height, 0.1f)}}))
        .With(Component("ExampleOfRendererBasedAd", {{"AdID", adId},
                                                     {"defaultMainImage", defaultImage},
                                                     {"defaultSecondaryImage", defaultLargeImage}}))
        .With(Component("ToolkitButton",
                        {{"onClick", List({Call(board, "ExampleOfRendererBasedAd", "OnTap")})}}));
    sign.Add(std::move(picture));
    return sign;
}

}  // namespace scenegen
