#pragma once

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class Engine;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace Orvanne::Net {

// Turns a latitude and longitude into a postal code through the geocoding service's reverse lookup,
// and keeps it for the ad requests and the player's postal code. One per run; a later copy destroys
// its own scene object.
class GetZipCode final : public platform::Component {
  public:
    static constexpr const char* kNotFound = "-1";
    static constexpr const char* kPathAndQuery = "/maps/api/geocode/json?latlng={lat},{long}&key=";
    // A lookup not answered within this many seconds of real time is given up.
    static constexpr float kTimeOutSeconds = 30.f;

    struct Statics {
        platform::Ref<GetZipCode> instance;
        // Deployment settings: the service's base address and key.
        std::string geocodingBase;
        std::string geocodingKey;
    };

    static Statics& statics(platform::Engine& engine);
    static void Describe(platform::TypeBuilder<GetZipCode>& type);

    std::string lat;
    std::string longi;
    std::string zipCodeFromLocationServices = kNotFound;
    std::string url;
    // The running lookup, if any.
    platform::RoutineHandle addressRoutine;

    void OnCreate() override;
    void OnStart() override;

    // Looks the postal code up for this place (degrees) in the background.
    void GetAddress(float _lat, float _lon);

  private:
    platform::Routine Address();
};

}  // namespace Orvanne::Net
