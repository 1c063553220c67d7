#pragma once

namespace engine {

// The contract of the native dialog plug-in, a Java class outside the system that shows
// the platform's message boxes: its class name, its static methods (each returns the new
// box's id, except the dismissal) and the two answers it sends, with the box's id as
// decimal text, to the scene object named kReceiver.
struct NativeDialogPlugin {
    static constexpr const char* kClassName = "com.nimbo.nativedialog.NBNativeDialogPlugin";
    static constexpr const char* kShowDialog = "NBShowDialog";            // title, message -> id
    static constexpr const char* kShowDialogClose = "NBShowDialogClose";  // title, message, close text -> id
    static constexpr const char* kShowDialogOK = "NBShowDialogOK";        // title, message, ok text, close text -> id
    static constexpr const char* kDissmissDialog = "NBDissmissDialog";    // id
    static constexpr const char* kReceiver = "NBDialogManager";
    static constexpr const char* kOnSubmit = "OnSubmit";  // the confirming button
    static constexpr const char* kOnCancel = "OnCancel";  // the closing button, or a dismissal by the player
};

}  // namespace engine
