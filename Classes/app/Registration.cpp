// The library's application, handed to the director when the library is loaded, so that the frame loop that the
// host starts reaches it. Kept apart from the delegate, so that tests which link the library make their own.

#include <memory>

#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "engine/director/Director.h"

namespace {

struct Registration {
  Registration() {
    core::setScreens(std::make_unique<app::AppScreens>());
    engine::Director::getInstance()->setApplication(&delegate);
  }
  app::AppDelegate delegate;
};

Registration registration;

}  // namespace
