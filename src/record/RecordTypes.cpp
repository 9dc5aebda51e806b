/*
 * Ties three component classes to the names the type registry knows them by, each name matching
 * its class.
 */
#include "record/RecordTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "record/DebriefPanel.h"
#include "record/DebriefRow.h"
#include "record/RunRecorder.h"

void RegisterRecordTypes(platform::TypeRegistry& types) {
    types.Register<RunRecorder>("RunRecorder");
    types.Register<DebriefPanel>("DebriefPanel");
    types.Register<DebriefRow>("DebriefRow");
}
