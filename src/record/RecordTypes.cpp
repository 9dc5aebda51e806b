#include "record/RecordTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "record/RunRecorder.h"

void RegisterRecordTypes(platform::TypeRegistry& types) {
    types.Register<RunRecorder>("RunRecorder");
}
