#include "platform/assets/Assets.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/UiFixture.h"

#include <cmath>
#include <limits>

using namespace platform;

namespace {

TEST(Mesh, IndicesOutsideTheVerticesAreLeftOutAndTrianglesComeFromEveryTriangleSubMesh) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh.SetTriangles({0, 1, 2, 0, 2, 9, 3});
    EXPECT_EQ(mesh.GetIndices(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    mesh.SetIndices({0, 1, 2, 3}, MeshTopology::LineStrip, 2);
    EXPECT_EQ(mesh.subMeshCount(), 3);
    EXPECT_EQ(mesh.GetTopology(2), MeshTopology::LineStrip);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    const auto cube = Mesh::Cube(2.f);
    EXPECT_EQ(cube->vertices.size(), 24u);
    EXPECT_EQ(cube->triangles().size(), 36u);
    EXPECT_EQ(cube->normals.size(), 24u);
    for (const Vector3& v : cube->vertices)
        EXPECT_EQ(std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z), 3.f);
}

class Wireframe : public Component {
  public:
    Shader lineShader;
    static void Describe(TypeBuilder<Wireframe>& type) { type.Field("lineShader", &Wireframe::lineShader); }
};

class CameraView : public ui_testing::UiFixture {};

TEST_F(CameraView, MeshesMaterialsAndShadersComeFromSceneData) {
    test->types().Register<Wireframe>("Wireframe");
    test.assets().Add("Prefabs/Sign.json", R"({"name": "Sign", "components": [
        {"type": "MeshFilter", "primitive": "Cube", "primitiveSize": [2, 2, 2]},
        {"type": "MeshRenderer", "shader": "Unlit/Color", "color": "#ff8000"},
        {"type": "Wireframe", "lineShader": "Lines"}]})");
    const AssetPtr<Template> sign = test->assets().Load<Template>("Prefabs/Sign");
    ASSERT_TRUE(sign);
    Ref<SceneObject> made = test->scenes().Instantiate(*sign);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetComponent<MeshFilter>()->sharedMesh->vertices.size(), 24u);
    const Material& material = *made->GetComponent<MeshRenderer>()->sharedMaterial;
    EXPECT_EQ(material.shader.name(), "Unlit/Color");
    EXPECT_FALSE(material.shader.usesTexture());
    EXPECT_EQ(material.color, (Color{1.f, 128.f / 255.f, 0.f, 1.f}));
    EXPECT_EQ(made->GetComponent<Wireframe>()->lineShader, Shader::Find("Lines"));
    EXPECT_TRUE(test.log().Texts(LogLevel::Error).empty());
}

TEST_F(CameraView, ProjectsTheWorldOntoItsViewportAndBack) {
    SceneObject& object = test->scenes().CreateObject("Camera");
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = 3.6f;
    object.transform().SetPosition({10.f, 0.f, -10.f});
    const Vector3 viewport = camera.WorldToViewportPoint({10.f + 6.4f, 3.6f, 0.f});
    EXPECT_NEAR(viewport.x, 1.f, 1e-5f);
    EXPECT_NEAR(viewport.y, 1.f, 1e-5f);
    EXPECT_NEAR(viewport.z, 10.f, 1e-5f);

    camera.SetPixelRect({0.f, 0.f, 640.f, 720.f});
    EXPECT_EQ(camera.rect, (Rect{0.f, 0.f, 0.5f, 1.f}));
    EXPECT_FLOAT_EQ(camera.aspect(), 640.f / 720.f);
    const Vector3 screen = camera.WorldToScreenPoint({11.f, -1.f, 0.f});
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_LT(Vector3::Distance(ray.GetPoint(10.f - camera.nearClipPlane), {11.f, -1.f, 0.f}), 1e-4f);
    EXPECT_TRUE(camera.SeesScreenPoint({100.f, 100.f}));
    EXPECT_FALSE(camera.SeesScreenPoint({700.f, 100.f}));
}

// The viewport is the part of `rect` on the screen, whatever `rect` holds: a rectangle of 1e30 once
// overflowed the int pixels of the clip.
TEST_F(CameraView, TheViewportIsThePartOfItsRectOnTheScreen) {
    constexpr float kHuge = 1e30f;
    const float kInfinite = std::numeric_limits<float>::infinity();
    const float kNotANumber = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Rect rect;
        Rect pixels;
    } cases[] = {
        {{0.f, 0.f, kHuge, kHuge}, {0.f, 0.f, 1280.f, 720.f}},
        {{kHuge, kHuge, kHuge, kHuge}, {1280.f, 720.f, 0.f, 0.f}},
        {{0.5f, 0.f, kHuge, 1.f}, {640.f, 0.f, 640.f, 720.f}},
        {{-kHuge, 0.f, kInfinite, 1.f}, {0.f, 0.f, 1280.f, 720.f}},
        {{-0.25f, 0.5f, 0.5f, 1.f}, {0.f, 360.f, 320.f, 360.f}},
        {{0.f, 0.f, -1.f, 1.f}, {0.f, 0.f, 0.f, 720.f}},
        {{kNotANumber, 0.f, 1.f, kNotANumber}, {0.f, 0.f, 0.f, 0.f}},
    };
    auto& camera = test->scenes().CreateObject("Camera").AddComponent<Camera>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect.x << ", " << c.rect.y << ", " << c.rect.width << ", " << c.rect.height);
        camera.rect = c.rect;
        EXPECT_EQ(camera.pixelRect(), c.pixels);
        EXPECT_TRUE(std::isfinite(camera.aspect()));
    }
}

}  // namespace
