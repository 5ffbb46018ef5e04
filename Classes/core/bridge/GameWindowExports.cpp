// The native methods of the desktop host's cardhall.host.GameWindow: what the host asks of the game window that
// the engine owns. Called on the host's threads.

#include <jni.h>

#include "engine/base/MainQueue.h"
#include "engine/director/Director.h"

extern "C" {

// Ends the game as closing its window does: the frame loop stops after the current frame.
JNIEXPORT void JNICALL Java_cardhall_host_GameWindow_close(JNIEnv*, jclass) {
  engine::MainQueue::post([] { engine::Director::getInstance()->end(); });
}

// The desktop's keyboard is always there; what a phone calls an open keyboard is a text field holding the focus.
// Asked on the main thread only, from inside the library's own call of the host.
JNIEXPORT jboolean JNICALL Java_cardhall_host_GameWindow_hasTextFocus(JNIEnv*, jclass) {
  return engine::Director::getInstance()->getKeyDispatcher().getTextFocus() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
