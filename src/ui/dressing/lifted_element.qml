import QtQuick

// A live picture of an element, which a tutorial page shows over itself.
ShaderEffectSource {}
