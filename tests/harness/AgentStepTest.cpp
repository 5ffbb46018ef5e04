/*
 * Checks that a signed request queued on the HTTP agent is answered within a single stepped frame,
 * by following the status of its packet.
 */
#include <gtest/gtest.h>

#include "net/http/CCHttpAgent.h"
#include "net/http/CCHttpPacket.h"
#include "net/http/RequestCatalogue.h"
#include "tests/support/Harness.h"

namespace harness {
namespace {

TEST(AgentStepping, TheLibrarysSignedRequestIsAnsweredByThePracticeServerInTheNextFrame) {
  Harness harness;
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  agent->doGainNewHost("http://" + harness.apiHost() + "/api.php?");
  CCHttpPacket* slot = agent->packetOf(requests::kGainNewHost.code);
  // Read before the step, so the change to parsed is the frame's doing.
  ASSERT_EQ(slot->status, CCHttpPacket::kWaiting);
  harness.step();
  ASSERT_EQ(slot->status, CCHttpPacket::kParsed) << slot->errorText;
  // The server checked the library's signature and answered in full.
  EXPECT_TRUE(slot->resultIsOK()) << slot->respText;
}

}  // namespace
}  // namespace harness
