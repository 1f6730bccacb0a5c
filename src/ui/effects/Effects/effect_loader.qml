import Vantry

WaitVeil { key: "effect_loader_text" }
